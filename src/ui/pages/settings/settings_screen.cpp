#include "pages/settings/settings_screen.h"

#include "l10n/app_localizations.h"
#include "l10n/locale_resolution.h"
#include "l10n/localization_scope.h"
#include "pages/settings/language_field.h"
#include "platform/logging.h"
#include "platform/next_emission.h"
#include "platform/platform.h"
#include "settings/app_settings.h"
#include "settings/settings_keys.h"
#include "style/app_colors.h"
#include "style/app_theme.h"
#include "widgets/button_spinner.h"
#include "widgets/role_label.h"
#include "widgets/scrolling_page.h"
#include "widgets/svg_icon.h"
#include "widgets/top_banner.h"
#include "workflow/workflow.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace velto {
namespace {

const QString kNone = QStringLiteral("-");

QColor statusColor(DngConverterStatus status)
{
    switch (status) {
    case DngConverterStatus::available:
        return colors::kStatusAvailable;
    case DngConverterStatus::unavailable:
        return colors::kStatusMissing;
    case DngConverterStatus::unknown:
        break;
    }
    return colors::kStatusUnknown;
}

QString statusWord(const AppLocalizations& l10n, DngConverterStatus status)
{
    switch (status) {
    case DngConverterStatus::available:
        return l10n.statusAvailable();
    case DngConverterStatus::unavailable:
        return l10n.statusNotDetected();
    case DngConverterStatus::unknown:
        break;
    }
    return l10n.statusUnknown();
}

QPixmap dot(const QColor& color)
{
    constexpr int kSize = 8;
    constexpr qreal kRatio = 2;
    QPixmap pixmap(QSize(kSize, kSize) * kRatio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawEllipse(QRectF(0, 0, kSize * kRatio, kSize * kRatio));
    painter.end();
    pixmap.setDevicePixelRatio(kRatio);
    return pixmap;
}

QString colorRule(const QColor& color)
{
    return QStringLiteral("color: %1;").arg(color.name());
}

QIcon uiIcon(const char* name, const QColor& color)
{
    return QIcon(
        svgIcon(QStringLiteral(":/assets/icons/ui/%1.svg").arg(QLatin1String(name)), 16, color));
}

} // namespace

SettingsScreen::SettingsScreen(Workflow& workflow, AppSettings& settings, Platform& platform,
                               LocaleChanged onLocaleChanged, QWidget* parent)
    : QWidget(parent), m_workflow(workflow), m_settings(settings), m_platform(platform),
      m_onLocaleChanged(std::move(onLocaleChanged)), m_languageSetting(settings::kLocaleSystem)
{
    setObjectName(QStringLiteral("settingsScreen"));
    auto* scroll = ScrollingPage::fill(this, 0, Qt::ScrollBarAsNeeded);
    scroll->setObjectName(QStringLiteral("settingsScroll"));

    m_title = roleLabel(scroll->columnWidget(), "pageTitle");
    m_title->setObjectName(QStringLiteral("settingsTitle"));
    QVBoxLayout* column = scroll->column();
    column->addWidget(m_title);
    column->addSpacing(4);
    column->addWidget(buildConverterSection());
    column->addWidget(buildOutputSection());
    column->addWidget(buildLanguageSection());
    column->addStretch();

    connect(&workflow.converter(), &ConverterStatus::changed, this,
            &SettingsScreen::renderConverter);
    connect(&workflow.errorMessage(), &ErrorMessage::changed, this,
            &SettingsScreen::renderConverter);
    connect(&LocalizationScope::of(this), &LocalizationScope::changed, this,
            &SettingsScreen::retranslate);
    loadOutputSettings();
    loadLanguageSetting();
    retranslate();
}

QWidget* SettingsScreen::buildConverterSection()
{
    QFrame* card = sectionCard(this);
    card->setObjectName(QStringLiteral("converterSection"));
    auto* heading = roleLabel(card, "sectionHeading");
    heading->setText(QStringLiteral("Adobe DNG Converter"));
    m_statusDot = new QLabel(card);
    m_statusText = new QLabel(card);
    m_statusText->setObjectName(QStringLiteral("converterStatus"));
    auto* header = new QHBoxLayout;
    header->addWidget(heading);
    header->addStretch();
    header->addWidget(m_statusDot);
    header->addWidget(m_statusText);

    m_version = roleLabel(card, "body");
    m_version->setObjectName(QStringLiteral("converterVersion"));
    m_path = roleLabel(card, "body");
    m_path->setObjectName(QStringLiteral("converterPath"));
    m_path->setWordWrap(true);
    m_path->setTextInteractionFlags(Qt::TextSelectableByMouse);

    m_errorRow = new QWidget(card);
    auto* errorIcon = new QLabel(m_errorRow);
    errorIcon->setPixmap(
        svgIcon(QStringLiteral(":/assets/icons/ui/error.svg"), 16, colors::kErrorText));
    m_error = new QLabel(m_errorRow);
    m_error->setObjectName(QStringLiteral("converterError"));
    m_error->setWordWrap(true);
    m_error->setStyleSheet(colorRule(colors::kErrorText));
    // Selectable, so that the text can be copied into a report.
    m_error->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    auto* errorLayout = new QHBoxLayout(m_errorRow);
    errorLayout->setContentsMargins(0, 0, 0, 0);
    errorLayout->addWidget(errorIcon, 0, Qt::AlignTop);
    errorLayout->addWidget(m_error, 1);

    m_redetect = new QPushButton(uiIcon("refresh", colors::kOnAccent), QString(), card);
    m_redetect->setObjectName(QStringLiteral("settingsRedetect"));
    AppButtons::primary(m_redetect);
    m_selectPath = new QPushButton(uiIcon("folder", colors::kText), QString(), card);
    m_selectPath->setObjectName(QStringLiteral("settingsSelectPath"));
    AppButtons::secondary(m_selectPath);
    m_download = new QPushButton(uiIcon("open-in-new", colors::kText), QString(), card);
    m_download->setObjectName(QStringLiteral("settingsDownload"));
    AppButtons::secondary(m_download);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(10);
    buttons->addWidget(m_redetect);
    buttons->addWidget(m_selectPath);
    buttons->addWidget(m_download);
    buttons->addStretch();

    m_converterNote = roleLabel(card, "small");
    m_converterNote->setWordWrap(true);

    auto* layout = new QVBoxLayout(card);
    layout->setContentsMargins(20, 18, 20, 18);
    layout->setSpacing(10);
    layout->addLayout(header);
    layout->addWidget(m_version);
    layout->addWidget(m_path);
    layout->addWidget(m_errorRow);
    layout->addSpacing(4);
    layout->addLayout(buttons);
    layout->addWidget(m_converterNote);

    connect(m_redetect, &QPushButton::clicked, this, &SettingsScreen::redetect);
    connect(m_selectPath, &QPushButton::clicked, this, &SettingsScreen::selectConverterPath);
    connect(m_download, &QPushButton::clicked, &m_workflow.converter(),
            &ConverterStatus::requestDownloadGuide);
    return card;
}

QWidget* SettingsScreen::buildOutputSection()
{
    QFrame* card = sectionCard(this);
    card->setObjectName(QStringLiteral("outputSection"));
    m_outputTitle = roleLabel(card, "sectionHeading");
    // The whole row is the choice, not only its circle.
    m_sourceChoice = new QRadioButton(card);
    m_sourceChoice->setObjectName(QStringLiteral("outputSourceChoice"));
    m_customChoice = new QRadioButton(card);
    m_customChoice->setObjectName(QStringLiteral("outputCustomChoice"));
    for (QRadioButton* choice : {m_sourceChoice, m_customChoice}) {
        choice->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        choice->setCursor(Qt::PointingHandCursor);
    }
    m_outputStatus = roleLabel(card, "body");
    m_outputStatus->setObjectName(QStringLiteral("outputStatus"));
    m_outputStatus->setWordWrap(true);
    m_outputStatus->setTextInteractionFlags(Qt::TextSelectableByMouse);

    m_directoryButtons = new QWidget(card);
    m_selectDirectory =
        new QPushButton(uiIcon("folder", colors::kText), QString(), m_directoryButtons);
    m_selectDirectory->setObjectName(QStringLiteral("selectOutputDirectory"));
    AppButtons::secondary(m_selectDirectory);
    m_clearDirectory = new QPushButton(m_directoryButtons);
    m_clearDirectory->setObjectName(QStringLiteral("clearOutputDirectory"));
    AppButtons::secondary(m_clearDirectory);
    auto* buttons = new QHBoxLayout(m_directoryButtons);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(10);
    buttons->addWidget(m_selectDirectory);
    buttons->addWidget(m_clearDirectory);
    buttons->addStretch();

    auto* layout = new QVBoxLayout(card);
    layout->setContentsMargins(20, 18, 20, 18);
    layout->setSpacing(10);
    layout->addWidget(m_outputTitle);
    layout->addWidget(m_sourceChoice);
    layout->addWidget(m_customChoice);
    layout->addWidget(m_outputStatus);
    layout->addWidget(m_directoryButtons);

    // Clicked, not toggled: choosing the selected row again stores it again.
    connect(m_sourceChoice, &QRadioButton::clicked, this,
            [this] { chooseOutputMode(OutputMode::source); });
    connect(m_customChoice, &QRadioButton::clicked, this,
            [this] { chooseOutputMode(OutputMode::custom); });
    connect(m_selectDirectory, &QPushButton::clicked, this, &SettingsScreen::selectOutputDirectory);
    connect(m_clearDirectory, &QPushButton::clicked, this, &SettingsScreen::clearOutputDirectory);
    return card;
}

QWidget* SettingsScreen::buildLanguageSection()
{
    QFrame* card = sectionCard(this);
    card->setObjectName(QStringLiteral("languageSection"));
    m_languageTitle = roleLabel(card, "sectionHeading");
    m_language = new LanguageField(card);
    auto* layout = new QVBoxLayout(card);
    layout->setContentsMargins(20, 18, 20, 18);
    layout->setSpacing(10);
    layout->addWidget(m_languageTitle);
    layout->addWidget(m_language);
    connect(m_language, &LanguageField::valueChosen, this, &SettingsScreen::chooseLanguage);
    return card;
}

void SettingsScreen::showEvent(QShowEvent* event)
{
    // The file table's output field changes the same settings.
    loadOutputSettings();
    loadLanguageSetting();
    QWidget::showEvent(event);
}

void SettingsScreen::loadOutputSettings()
{
    try {
        m_output = m_settings.getOutputLocation();
    } catch (const std::exception& error) {
        qCDebug(logSettings).noquote()
            << QStringLiteral("Cannot read the output settings: %1").arg(errorText(error));
    }
    renderOutput();
}

void SettingsScreen::loadLanguageSetting()
{
    try {
        m_languageSetting = m_settings.getLocaleOverride();
    } catch (const std::exception& error) {
        qCDebug(logSettings).noquote()
            << QStringLiteral("Cannot read the language setting: %1").arg(errorText(error));
    }
    m_language->setValue(m_languageSetting);
}

void SettingsScreen::retranslate()
{
    const AppLocalizations& l10n = AppLocalizations::of(this);
    m_clearDirectory->setText(l10n.clearDirectory());
    m_title->setText(l10n.navSettings());
    m_download->setText(l10n.downloadDngConverter());
    m_converterNote->setText(l10n.converterNote());
    m_outputTitle->setText(l10n.outputLocation());
    m_sourceChoice->setText(l10n.sameAsSourceDirectory());
    m_customChoice->setText(l10n.customDirectory());
    m_selectDirectory->setText(l10n.selectDirectory());
    m_languageTitle->setText(l10n.languageSectionTitle());
    m_language->retranslate();
    renderConverter();
    reserveButtonWidths();
    renderOutput();
}

void SettingsScreen::renderConverter()
{
    const AppLocalizations& l10n = AppLocalizations::of(this);
    const ConverterStatus& converter = m_workflow.converter();
    const DngConverterStatus status = converter.status();
    m_statusDot->setPixmap(dot(statusColor(status)));
    m_statusText->setText(statusWord(l10n, status));
    m_statusText->setStyleSheet(colorRule(statusColor(status)) +
                                QStringLiteral("font-weight: 600;"));
    m_version->setText(l10n.versionLabel(converter.version().value_or(kNone)));
    m_path->setText(l10n.pathLabel(converter.path().value_or(kNone)));
    const std::optional<QString>& error = m_workflow.errorMessage().text();
    m_error->setText(error.value_or(QString()));
    m_errorRow->setVisible(error.has_value());

    m_redetect->setEnabled(!m_isDetecting);
    m_redetect->setText(m_isDetecting ? l10n.detecting() : l10n.redetect());
    m_selectPath->setEnabled(!m_isSelectingPath);
    m_selectPath->setText(m_isSelectingPath ? l10n.processingButton() : l10n.selectPath());
}

void SettingsScreen::reserveButtonWidths()
{
    const AppLocalizations& l10n = AppLocalizations::of(this);
    reserveWidthForLabels(m_redetect, {l10n.redetect(), l10n.detecting()});
    reserveWidthForLabels(m_selectPath, {l10n.selectPath(), l10n.processingButton()});
}

void SettingsScreen::renderOutput()
{
    const AppLocalizations& l10n = AppLocalizations::of(this);
    const bool custom = m_output.mode == OutputMode::custom;
    m_sourceChoice->setChecked(!custom);
    m_customChoice->setChecked(custom);
    m_outputStatus->setText(
        custom ? l10n.currentDirectoryLabel(m_output.customDirectory.value_or(kNone))
               : l10n.currentModeSource());
    m_directoryButtons->setVisible(custom);
    m_selectDirectory->setEnabled(!m_isPickingDirectory);
    m_clearDirectory->setEnabled(m_output.customDirectory && !m_output.customDirectory->isEmpty());
}

void SettingsScreen::showBanner(const QString& message, TopBannerVariant variant)
{
    if (isVisible())
        showTopBanner(this, message, variant);
}

QCoro::Task<> SettingsScreen::redetect()
{
    if (m_isDetecting)
        co_return;
    QPointer<SettingsScreen> self(this);
    m_isDetecting = true;
    renderConverter();
    // Detection does not wait on anything; the busy button is drawn first.
    co_await nextEventLoopTurn();
    if (!self)
        co_return;
    try {
        const DngConverterDetectResult result = m_workflow.converter().detect();
        const AppLocalizations& l10n = AppLocalizations::of(this);
        switch (result.status) {
        case DngConverterStatus::available:
            showBanner(l10n.dngConverterDetected(), TopBannerVariant::success);
            break;
        case DngConverterStatus::unavailable:
            showBanner(l10n.stillNotDetected(), TopBannerVariant::warning);
            break;
        case DngConverterStatus::unknown:
            showBanner(l10n.detectionStatusUnknown(), TopBannerVariant::info);
            break;
        }
    } catch (const std::exception& error) {
        showBanner(AppLocalizations::of(this).dngDetectFailed(errorText(error)),
                   TopBannerVariant::error);
    }
    m_isDetecting = false;
    renderConverter();
}

QCoro::Task<> SettingsScreen::selectConverterPath()
{
    if (m_isSelectingPath)
        co_return;
    QPointer<SettingsScreen> self(this);
    m_isSelectingPath = true;
    renderConverter();
    try {
        auto choosing = m_workflow.converter().selectPath();
        const bool chosen = co_await std::move(choosing);
        if (!self)
            co_return;
        // A cancelled picker changed nothing, so nothing is reported; a path chosen was
        // detected at once.
        if (chosen) {
            const AppLocalizations& l10n = AppLocalizations::of(this);
            if (m_workflow.converter().isAvailable())
                showBanner(l10n.pathSetDetected(), TopBannerVariant::success);
            else
                showBanner(l10n.selectedPathInvalid(), TopBannerVariant::warning);
        }
    } catch (const std::exception& error) {
        if (!self)
            co_return;
        showBanner(AppLocalizations::of(this).dngSetPathFailed(errorText(error)),
                   TopBannerVariant::error);
    }
    m_isSelectingPath = false;
    renderConverter();
}

void SettingsScreen::chooseOutputMode(OutputMode mode)
{
    m_output.mode = mode;
    renderOutput();
    try {
        m_settings.setOutputLocation(m_output);
    } catch (const std::exception& error) {
        qCDebug(logSettings).noquote()
            << QStringLiteral("Cannot store the output mode: %1").arg(errorText(error));
    }
}

QCoro::Task<> SettingsScreen::selectOutputDirectory()
{
    if (m_isPickingDirectory)
        co_return;
    QPointer<SettingsScreen> self(this);
    m_isPickingDirectory = true;
    renderOutput();
    try {
        auto picking = m_platform.fileDialog().pickDirectory(std::nullopt);
        const std::optional<QString> picked = co_await std::move(picking);
        if (!self)
            co_return;
        if (picked && !picked->isEmpty()) {
            const OutputLocation chosen{OutputMode::custom, *picked};
            m_settings.setOutputLocation(chosen);
            m_output = chosen;
            showBanner(AppLocalizations::of(this).outputDirectoryUpdated(),
                       TopBannerVariant::success);
        }
    } catch (const std::exception& error) {
        if (!self)
            co_return;
        showBanner(AppLocalizations::of(this).selectDirectoryFailed(errorText(error)),
                   TopBannerVariant::error);
    }
    m_isPickingDirectory = false;
    renderOutput();
}

void SettingsScreen::clearOutputDirectory()
{
    try {
        m_settings.setOutputLocation({m_output.mode, std::nullopt});
    } catch (const std::exception& error) {
        // Still stored: the page keeps showing it rather than report an update that failed.
        qCDebug(logSettings).noquote()
            << QStringLiteral("Cannot clear the output directory: %1").arg(errorText(error));
        return;
    }
    // The mode stays custom; with no directory stored, outputs go beside their sources.
    m_output.customDirectory.reset();
    renderOutput();
    showBanner(AppLocalizations::of(this).outputDirectoryUpdated(), TopBannerVariant::success);
}

void SettingsScreen::chooseLanguage(const QString& value)
{
    m_languageSetting = value;
    m_language->setValue(value);
    try {
        m_settings.setLocaleOverride(value);
    } catch (const std::exception& error) {
        // Not stored, so not applied: the language stays as it was.
        qCDebug(logSettings).noquote()
            << QStringLiteral("Cannot store the language setting: %1").arg(errorText(error));
        return;
    }
    m_onLocaleChanged(mapOverrideToLocale(value));
}

} // namespace velto
