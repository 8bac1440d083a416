#include "dialogs/dng_install_dialog.h"

#include "l10n/app_localizations.h"
#include "l10n/localization_scope.h"
#include "style/app_colors.h"
#include "style/app_theme.h"
#include "widgets/button_spinner.h"
#include "widgets/svg_icon.h"
#include "widgets/top_banner.h"
#include "workflow/workflow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace velto {
namespace {

constexpr int kInstallWidth = 600;
constexpr int kInformationWidth = 560;

QIcon uiIcon(const char* name, const QColor& color)
{
    return QIcon(
        svgIcon(QStringLiteral(":/assets/icons/ui/%1.svg").arg(QLatin1String(name)), 16, color));
}

QLabel* bodyText(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setProperty("textRole", QStringLiteral("body"));
    label->setWordWrap(true);
    return label;
}

} // namespace

DngInstallDialog* DngInstallDialog::open(QWidget* window, Workflow& workflow,
                                         std::function<void()> goToSettings)
{
    auto* dialog = new DngInstallDialog(window, workflow, std::move(goToSettings));
    dialog->openOver(window);
    dialog->m_redetect->setFocus();
    return dialog;
}

DngInstallDialog::DngInstallDialog(QWidget* window, Workflow& workflow,
                                   std::function<void()> goToSettings)
    : DialogCard(QStringLiteral("info"), kInstallWidth, window), m_window(window),
      m_workflow(workflow), m_goToSettings(std::move(goToSettings))
{
    setObjectName(QStringLiteral("dngInstallDialog"));
    m_explanation = bodyText(this);
    m_message = new QLabel(this);
    m_message->setObjectName(QStringLiteral("dngInstallMessage"));
    m_message->setProperty("textRole", QStringLiteral("small"));
    m_message->setWordWrap(true);
    m_message->hide();

    m_download = new QPushButton(uiIcon("open-in-new", colors::kOnAccent), QString(), this);
    m_download->setObjectName(QStringLiteral("downloadConverterButton"));
    AppButtons::primary(m_download);
    m_redetect = new QPushButton(uiIcon("refresh", colors::kText), QString(), this);
    m_redetect->setObjectName(QStringLiteral("redetectButton"));
    AppButtons::secondary(m_redetect);
    m_spinner = new ButtonSpinner(m_redetect, colors::kAccent);
    m_selectPath = new QPushButton(uiIcon("folder", colors::kText), QString(), this);
    m_selectPath->setObjectName(QStringLiteral("selectConverterPathButton"));
    AppButtons::secondary(m_selectPath);
    m_notNow = new QPushButton(this);
    m_notNow->setObjectName(QStringLiteral("notNowButton"));
    m_notNow->setProperty("controlStyle", QStringLiteral("text"));
    m_notNow->setCursor(Qt::PointingHandCursor);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(6);
    buttons->addWidget(m_download);
    buttons->addWidget(m_redetect);
    buttons->addWidget(m_selectPath);
    buttons->addStretch();
    buttons->addWidget(m_notNow);

    content()->addWidget(m_explanation);
    content()->addWidget(m_message);
    content()->addSpacing(4);
    content()->addLayout(buttons);

    connect(m_download, &QPushButton::clicked, &workflow.converter(),
            &ConverterStatus::requestDownloadGuide);
    connect(m_redetect, &QPushButton::clicked, this, &DngInstallDialog::redetect);
    connect(m_selectPath, &QPushButton::clicked, this, &DngInstallDialog::selectPath);
    connect(m_notNow, &QPushButton::clicked, this, &DngInstallDialog::notNow);
    connect(&LocalizationScope::of(window), &LocalizationScope::changed, this,
            &DngInstallDialog::retranslate);
    retranslate();
}

QString DngInstallDialog::message() const
{
    return m_message->text();
}

void DngInstallDialog::retranslate()
{
    const AppLocalizations& l10n = AppLocalizations::of(m_window);
    setTitle(l10n.dngConverterNotDetected());
    m_explanation->setText(l10n.dngInstallExplanation());
    m_download->setText(l10n.downloadDngConverter());
    m_redetect->setText(m_busy ? l10n.detecting() : l10n.redetect());
    reserveWidthForLabels(m_redetect, {l10n.redetect(), l10n.detecting()});
    m_selectPath->setText(l10n.selectPath());
    m_notNow->setText(l10n.notNow());
}

void DngInstallDialog::setBusy(bool busy)
{
    m_busy = busy;
    m_redetect->setEnabled(!busy);
    if (busy)
        m_spinner->start();
    else
        m_spinner->stop(uiIcon("refresh", colors::kText));
    retranslate();
}

void DngInstallDialog::setMessage(const QString& message)
{
    m_message->setText(message);
    m_message->setVisible(!message.isEmpty());
}

void DngInstallDialog::redetect()
{
    if (m_busy)
        return;
    setBusy(true);
    setMessage(QString());
    // The detection runs after the busy state is drawn; the pause starts with it, so the
    // spinner shows for the pause or the detection, whichever is longer.
    QTimer::singleShot(0, this, [this] { m_workflow.converter().detect(); });
    QTimer::singleShot(kMinimumDetecting, this, &DngInstallDialog::finishRedetect);
}

void DngInstallDialog::finishRedetect()
{
    setBusy(false);
    if (m_workflow.converter().isAvailable()) {
        m_workflow.errorMessage().clear();
        closeDetected();
        return;
    }
    setMessage(AppLocalizations::of(m_window).stillNotDetected());
}

QCoro::Task<> DngInstallDialog::selectPath()
{
    QPointer<DngInstallDialog> self(this);
    setBusy(true);
    setMessage(QString());
    auto choosing = m_workflow.converter().selectPath();
    co_await std::move(choosing);
    if (!self)
        co_return;
    setBusy(false);
    if (m_workflow.converter().isAvailable()) {
        closeDetected();
        co_return;
    }
    // Also after a cancelled picker while the converter is still missing.
    setMessage(AppLocalizations::of(m_window).selectedPathInvalid());
}

void DngInstallDialog::closeDetected()
{
    showTopBanner(m_window, AppLocalizations::of(m_window).dngConverterDetected(),
                  TopBannerVariant::success);
    close();
}

void DngInstallDialog::notNow()
{
    QWidget* window = m_window;
    std::function<void()> goToSettings = m_goToSettings;
    close();
    showConverterInformationDialog(window, std::move(goToSettings));
}

void showConverterInformationDialog(QWidget* window, std::function<void()> goToSettings)
{
    const AppLocalizations& l10n = AppLocalizations::of(window);
    auto* card = new DialogCard(QStringLiteral("info"), kInformationWidth, window);
    card->setObjectName(QStringLiteral("converterInformationDialog"));
    card->setTitle(l10n.information());
    QLabel* note = bodyText(card);
    note->setText(l10n.converterNote());

    auto* settings =
        new QPushButton(uiIcon("settings", colors::kOnAccent), l10n.goToSettings(), card);
    settings->setObjectName(QStringLiteral("goToSettingsButton"));
    AppButtons::primary(settings);
    auto* gotIt = new QPushButton(l10n.gotIt(), card);
    gotIt->setObjectName(QStringLiteral("gotItButton"));
    gotIt->setProperty("controlStyle", QStringLiteral("text"));
    gotIt->setCursor(Qt::PointingHandCursor);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(settings);
    buttons->addStretch();
    buttons->addWidget(gotIt);

    card->content()->addWidget(note);
    card->content()->addSpacing(4);
    card->content()->addLayout(buttons);
    QObject::connect(settings, &QPushButton::clicked, card, [card, goToSettings] {
        goToSettings();
        card->close();
    });
    QObject::connect(gotIt, &QPushButton::clicked, card, &DialogCard::close);
    card->openOver(window);
    gotIt->setFocus();
}

} // namespace velto
