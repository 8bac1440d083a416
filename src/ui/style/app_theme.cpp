#include "style/app_theme.h"

#include "style/app_colors.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHash>
#include <QPalette>
#include <QProxyStyle>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleFactory>

namespace velto {
namespace {

class ThemeStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_ToolTip_WakeUpDelay)
            return 300;
        // Long menus (the processing speeds) scroll instead of growing past their limit.
        if (hint == SH_Menu_Scrollable)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// Colours are written "@name" and filled in from the palette of app_colors.h. Widgets
// pick their rules by object name or by the textRole property.
const char* const kStyleSheet = R"(
QWidget#mainScreen, QWidget#page { background: @pageBackground; }
QLabel { color: @text; }
QLabel[textRole="title"] { font-size: 18px; font-weight: 600; }
QLabel[textRole="dialogTitle"] { font-size: 18px; font-weight: 700; }
QLabel[textRole="pageTitle"] { font-size: 24px; font-weight: 700; }
QLabel[textRole="heroTitle"] { font-size: 28px; font-weight: 700; }
QLabel[textRole="subtitle"] { font-size: 14px; color: @secondaryText; }
QLabel[textRole="sectionHeading"] { font-size: 15px; font-weight: 600; border: none; }
QLabel[textRole="body"] { font-size: 13px; color: @bodyText; border: none; }
QLabel[textRole="caption"] { font-size: 13px; }
QLabel[textRole="small"] { color: @secondaryText; font-size: 12px; }
QToolTip { color: @text; background: @surface; border: 1px solid @border; padding: 4px; }
QFrame#sidebarSeparator { background: @border; }
QLabel#sidebarAppName { font-size: 18px; font-weight: 600; }
QFrame#infoPanel { background: @surface; border: 1px solid @border; border-radius: 12px; }
QLabel#topBannerMessage { font-size: 14px; }
QPushButton#topBannerClose {
    color: @text; font-weight: 600; font-size: 13px; border: none; border-radius: 10px;
    padding: 4px 10px; background: @frostedButton;
}
QPushButton#topBannerClose:hover { background: @surface; }
QPushButton[buttonStyle="primary"] {
    color: @onAccent; background: @accent; border: none; border-radius: 8px;
    padding: 12px 16px; min-height: 16px; font-size: 14px; font-weight: 600;
}
QPushButton[buttonStyle="primary"]:hover { background: @accentHover; }
QPushButton[buttonStyle="primary"]:pressed { background: @accentPressed; }
QPushButton[buttonStyle="primary"]:disabled { background: @disabledFill; color: @disabledOnAccent; }
QPushButton[buttonStyle="secondary"] {
    color: @text; background: @pageBackground; border: 1px solid @border; border-radius: 12px;
    padding: 12px 16px; min-height: 16px; font-size: 14px; font-weight: 600;
}
QPushButton[buttonStyle="secondary"]:hover { background: @hover; }
QPushButton[buttonStyle="secondary"]:disabled { color: @muted; }
QComboBox { border: 1px solid @border; border-radius: 8px; padding: 6px 10px; background: @surface; }
QComboBox::drop-down { border: none; width: 28px; }
QComboBox::down-arrow { image: url(:/assets/icons/ui/chevron-down.svg); width: 12px; height: 12px; }
QDialog { background: @surface; }
QFrame#fileCard { background: @surface; border: 1px solid @border; border-radius: 12px; }
QFrame#runSummaryBar { background: @surface; border: 1px solid @border; border-radius: 12px; }
QTableView#fileTable {
    background: @surface; border: none; border-top: 1px solid @border; font-size: 13px;
    border-bottom-left-radius: 12px; border-bottom-right-radius: 12px;
}
QTableView#fileTable::item { border-bottom: 1px solid @hover; padding: 0 8px; color: @text; }
QTableView#fileTable QHeaderView::section {
    background: @pageBackground; color: @secondaryText; border: none;
    border-bottom: 1px solid @border; padding: 8px; font-size: 12px; font-weight: 600;
}
QPushButton[controlStyle="field"] {
    background: @surface; border: 1px solid @border; border-radius: 10px; text-align: left;
}
QPushButton[controlStyle="field"]:hover { background: @hover; }
QPushButton[controlStyle="field"]:disabled { background: @pageBackground; }
QPushButton[controlStyle="compact"] {
    color: @text; background: @surface; border: 1px solid @border; border-radius: 8px;
    padding: 6px 12px; font-size: 13px;
}
QPushButton[controlStyle="compact"]:hover { background: @hover; }
QPushButton[controlStyle="compact"]:disabled { color: @muted; }
QLabel[textRole="fieldLabel"] { color: @secondaryText; font-size: 13px; }
QLabel#processingSpeedValue { color: @accent; font-weight: 700; }
QMenu#processingSpeedMenu { background: @surface; border: 1px solid @border; }
QFrame#cameraDialog { background: @surface; border-radius: 16px; }
QLabel[textRole="dialogHeading"] { font-size: 20px; font-weight: 700; }
QToolButton#cameraDialogClose, QToolButton[controlStyle="dialogClose"] {
    border: none; border-radius: 8px; background: @hover;
}
QToolButton#cameraDialogClose:hover, QToolButton[controlStyle="dialogClose"]:hover {
    background: @border;
}
QLineEdit#cameraSearch {
    border: 1px solid @border; border-radius: 10px; padding: 8px 6px; background: @surface;
    font-size: 14px;
}
QLineEdit#cameraSearch:focus { border: 1px solid @accent; }
QListWidget#cameraBrands {
    border: 1px solid @border; border-radius: 10px; background: @pageBackground; padding: 4px;
    font-size: 14px;
}
QListWidget#cameraBrands::item { padding: 8px 10px; border-radius: 8px; color: @text; }
QListWidget#cameraBrands::item:selected { background: @accent; color: @onAccent; }
QListWidget#cameraBrands::item:hover:!selected { background: @hover; }
QListWidget#cameraGrid { border: none; background: @surface; }
QFrame#cameraSelectionStrip { background: @accentTint; border-radius: 8px; }
QLabel#cameraSelectionText { color: @accentPressed; font-weight: 600; }
QPushButton[controlStyle="text"] {
    color: @secondaryText; background: transparent; border: none; padding: 10px 16px;
    font-size: 14px; font-weight: 600;
}
QPushButton[controlStyle="text"]:hover { color: @text; }
QFrame[surface="dialogCard"] { background: @surface; border-radius: 16px; }
QFrame[surface="dialogCard"] QPushButton[buttonStyle] { padding: 10px 8px; font-size: 13px; }
QFrame[surface="dialogCard"] QPushButton[controlStyle="text"] { padding: 10px 4px; font-size: 13px; }
QFrame[surface="section"] { background: @surface; border: 1px solid @border; border-radius: 12px; }
QFrame[surface="linkRow"] {
    background: @pageBackground; border: 1px solid @border; border-radius: 10px;
}
QLabel[textRole="link"] { color: @link; font-size: 13px; }
QScrollArea[surface="page"], QScrollArea[surface="page"] > QWidget > QWidget#page {
    background: @pageBackground;
}
QLabel[textRole="cardTitle"] { font-size: 20px; font-weight: 700; }
QLabel[textRole="cardHeading"] { font-size: 18px; font-weight: 700; }
QLabel[textRole="groupHeading"] { font-size: 14px; font-weight: 600; }
QLabel[textRole="bodyText"] { font-size: 14px; }
QLabel[textRole="note"] { font-size: 13px; color: @secondaryText; }
QWidget#promoAppName { font-size: 15px; font-weight: 600; }
QWidget#socialLinkAddress { font-size: 13px; color: @secondaryText; }
QWidget#emailAddress { font-size: 13px; color: @text; }
QFrame[surface="promoRow"] { border-radius: 10px; }
QFrame[surface="promoRow"]:hover { background: @hover; }
QFrame[surface="section"][clickable="true"]:hover { background: @hover; }
QFrame#qrTile { background: @pageBackground; border: 1px solid @border; border-radius: 12px; }
QFrame[surface="section"][clickable="true"]:focus, QFrame#qrTile:focus { border: 1px solid @accent; }
QToolButton[controlStyle="glyph"] { border: none; border-radius: 8px; padding: 4px; background: transparent; }
QToolButton[controlStyle="glyph"]:hover { background: @hover; }
QFrame#dropHighlight {
    border: 2px dashed @accent; border-radius: 16px; background: @accentTint;
}
QLabel#transientMessage {
    color: @onAccent; background: @toast; border-radius: 16px; padding: 8px 18px; font-size: 14px;
}
QRadioButton { color: @text; font-size: 14px; spacing: 8px; padding: 4px 0; }
QMenu#languageMenu { background: @surface; border: 1px solid @border; padding: 4px 0; }
QMenu#languageMenu::item { padding: 8px 16px; }
QMenu#languageMenu::item:selected { background: @hover; color: @text; }
QMenu#processingSpeedMenu::item { padding: 6px 16px; }
QMenu#processingSpeedMenu::item:selected { background: @hover; color: @text; }
)";

QString cssColor(const QColor& color)
{
    if (color.alpha() == 255)
        return color.name(QColor::HexRgb);
    return QStringLiteral("rgba(%1, %2, %3, %4)")
        .arg(color.red())
        .arg(color.green())
        .arg(color.blue())
        .arg(color.alpha());
}

QString themedStyleSheet()
{
    const QHash<QString, QColor> palette{
        {QStringLiteral("accent"), colors::kAccent},
        {QStringLiteral("accentHover"), colors::kAccentHover},
        {QStringLiteral("accentPressed"), colors::kAccentPressed},
        {QStringLiteral("onAccent"), colors::kOnAccent},
        {QStringLiteral("text"), colors::kText},
        {QStringLiteral("secondaryText"), colors::kSecondaryText},
        {QStringLiteral("bodyText"), colors::kBodyText},
        {QStringLiteral("muted"), colors::kMuted},
        {QStringLiteral("pageBackground"), colors::kPageBackground},
        {QStringLiteral("surface"), colors::kSurface},
        {QStringLiteral("border"), colors::kBorder},
        {QStringLiteral("hover"), colors::kHover},
        {QStringLiteral("disabledFill"), colors::kDisabledFill},
        {QStringLiteral("disabledOnAccent"), colors::kDisabledOnAccent},
        {QStringLiteral("frostedButton"), colors::kFrostedButton},
        {QStringLiteral("accentTint"), colors::kAccentTint},
        {QStringLiteral("link"), colors::kLink},
        {QStringLiteral("toast"), colors::kToast},
    };
    static const QRegularExpression token(QStringLiteral("@(\\w+)"));
    const QString sheet = QString::fromLatin1(kStyleSheet);
    QString themed;
    qsizetype copied = 0;
    for (auto it = token.globalMatch(sheet); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        themed += sheet.sliced(copied, match.capturedStart() - copied);
        Q_ASSERT(palette.contains(match.captured(1)));
        themed += cssColor(palette.value(match.captured(1)));
        copied = match.capturedEnd();
    }
    return themed + sheet.sliced(copied);
}

void setStyle(QAbstractButton* button, const char* style)
{
    button->setProperty("buttonStyle", QString::fromLatin1(style));
    button->setCursor(Qt::PointingHandCursor);
    button->style()->unpolish(button);
    button->style()->polish(button);
}

} // namespace

void AppTheme::applyLight(QApplication& application)
{
    application.setStyle(new ThemeStyle(QStyleFactory::create(QStringLiteral("Fusion"))));
    QPalette palette = application.palette();
    palette.setColor(QPalette::Window, colors::kPageBackground);
    palette.setColor(QPalette::Base, colors::kSurface);
    palette.setColor(QPalette::WindowText, colors::kText);
    palette.setColor(QPalette::Text, colors::kText);
    palette.setColor(QPalette::ButtonText, colors::kText);
    palette.setColor(QPalette::Highlight, colors::kAccent);
    palette.setColor(QPalette::HighlightedText, colors::kOnAccent);
    application.setPalette(palette);
    QFont font = application.font();
    font.setPixelSize(14);
    application.setFont(font);
    application.setStyleSheet(themedStyleSheet());
}

void AppButtons::primary(QAbstractButton* button)
{
    setStyle(button, "primary");
}

void AppButtons::secondary(QAbstractButton* button)
{
    setStyle(button, "secondary");
}

} // namespace velto
