#include "styles/app_theme.h"

#include "styles/app_colors.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPalette>
#include <QProxyStyle>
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
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

const char* const kStyleSheet = R"(
QWidget#mainScreen, QWidget#page { background: #FAFBFC; }
QLabel { color: #0F172A; }
QLabel[textRole="title"] { font-size: 18px; font-weight: 600; }
QLabel[textRole="small"] { color: #64748B; font-size: 12px; }
QToolTip { color: #0F172A; background: #FFFFFF; border: 1px solid #E2E8F0; padding: 4px; }
QPushButton[buttonStyle="primary"] {
    color: #FFFFFF; background: #10B981; border: none; border-radius: 8px;
    padding: 12px 16px; min-height: 16px; font-size: 14px; font-weight: 600;
}
QPushButton[buttonStyle="primary"]:hover { background: #0EA371; }
QPushButton[buttonStyle="primary"]:pressed { background: #0B8A60; }
QPushButton[buttonStyle="primary"]:disabled {
    background: rgba(148, 163, 184, 0.4); color: rgba(255, 255, 255, 0.7);
}
QPushButton[buttonStyle="secondary"] {
    color: #0F172A; background: #FAFBFC; border: 1px solid #E2E8F0; border-radius: 12px;
    padding: 12px 16px; min-height: 16px; font-size: 14px; font-weight: 600;
}
QPushButton[buttonStyle="secondary"]:hover { background: #F1F5F9; }
QPushButton[buttonStyle="secondary"]:disabled { color: #94A3B8; }
QComboBox { border: 1px solid #E2E8F0; border-radius: 8px; padding: 6px 10px; background: #FFFFFF; }
QComboBox::drop-down { border: none; width: 28px; }
QComboBox::down-arrow { image: url(:/assets/icons/ui/chevron-down.svg); width: 12px; height: 12px; }
QDialog { background: #FFFFFF; }
)";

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
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::WindowText, colors::kText);
    palette.setColor(QPalette::Text, colors::kText);
    palette.setColor(QPalette::ButtonText, colors::kText);
    palette.setColor(QPalette::Highlight, colors::kAccent);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    application.setPalette(palette);
    QFont font = application.font();
    font.setPixelSize(14);
    application.setFont(font);
    application.setStyleSheet(QString::fromLatin1(kStyleSheet));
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
