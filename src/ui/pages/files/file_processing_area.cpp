#include "pages/files/file_processing_area.h"

#include "l10n/localization_scope.h"
#include "pages/files/file_table_view.h"
#include "pages/files/output_location_field.h"
#include "pages/files/processing_speed_control.h"
#include "pages/files/run_summary_bar.h"
#include "platform/platform.h"
#include "style/app_colors.h"
#include "style/app_theme.h"
#include "widgets/button_spinner.h"
#include "widgets/eliding_label.h"
#include "widgets/layout_button.h"
#include "widgets/responsive_row.h"
#include "widgets/shortcut_keys.h"
#include "widgets/spinner.h"
#include "widgets/svg_icon.h"
#include "widgets/top_banner.h"
#include "workflow/file_table_model.h"
#include "workflow/processing_speed.h"
#include "workflow/workflow.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace velto {
namespace {

constexpr int kControlHeight = 44;

QIcon icon(const char* name, const QColor& color, int size = 16)
{
    return QIcon(
        svgIcon(QStringLiteral(":/assets/icons/ui/%1.svg").arg(QLatin1String(name)), size, color));
}

// A bordered control of the bar: an icon, a text and, for those that open something, an
// arrow. Its text is its accessible name.
class BarButton : public LayoutButton {
public:
    BarButton(const char* iconName, bool withArrow, QWidget* parent) : LayoutButton(parent)
    {
        setProperty("controlStyle", QStringLiteral("field"));
        setCursor(Qt::PointingHandCursor);
        setFixedHeight(kControlHeight);
        auto* glyph = new QLabel(this);
        glyph->setPixmap(svgIcon(QStringLiteral(":/assets/icons/ui/%1.svg").arg(iconName), 16,
                                 colors::kSecondaryText));
        m_label = new ElidingLabel(this);
        auto* layout = new QHBoxLayout(this);
        layout->setContentsMargins(12, 0, 12, 0);
        layout->setSpacing(8);
        layout->addWidget(glyph);
        layout->addWidget(m_label);
        if (withArrow) {
            auto* arrow = new QLabel(this);
            arrow->setPixmap(svgIcon(QStringLiteral(":/assets/icons/ui/expand.svg"), 14,
                                     colors::kSecondaryText));
            layout->addWidget(arrow);
            arrow->setAttribute(Qt::WA_TransparentForMouseEvents);
        }
        glyph->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_label->setAttribute(Qt::WA_TransparentForMouseEvents);
    }

    // The label is cut with an ellipsis only when the bar is too narrow for it.
    void setLabel(const QString& text)
    {
        m_label->setText(text);
        setAccessibleName(text);
    }

private:
    ElidingLabel* m_label;
};

QPushButton* headerButton(const char* objectName, const char* iconName, QWidget* parent)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(objectName));
    button->setProperty("controlStyle", QStringLiteral("compact"));
    button->setCursor(Qt::PointingHandCursor);
    button->setIcon(icon(iconName, colors::kText));
    return button;
}

} // namespace

FileProcessingArea::FileProcessingArea(Workflow& workflow, AppSettings& settings,
                                       Platform& platform, QWidget* parent)
    : QWidget(parent), m_workflow(workflow), m_platform(platform)
{
    setObjectName(QStringLiteral("fileProcessingArea"));
    FileTableModel& model = workflow.fileTable();
    FileIntake& intake = workflow.intake();
    CameraChoice& cameras = workflow.cameras();
    RunController& run = workflow.run();

    // The card: header and table.
    auto* card = new QFrame(this);
    card->setObjectName(QStringLiteral("fileCard"));
    m_title = new QLabel(card);
    m_title->setObjectName(QStringLiteral("fileCountTitle"));
    m_title->setProperty("textRole", QStringLiteral("title"));
    m_loadingSpinner = new Spinner(14, colors::kAccent, card);
    m_loadingText = new QLabel(card);
    m_loadingText->setObjectName(QStringLiteral("loadingText"));
    m_loadingText->setProperty("textRole", QStringLiteral("small"));
    m_clear = headerButton("clearSelectedButton", "clear-all", card);
    m_addMore = headerButton("addMoreFilesButton", "plus", card);
    auto* header = new QHBoxLayout;
    header->setContentsMargins(20, 14, 16, 10);
    header->setSpacing(8);
    header->addWidget(m_title);
    header->addStretch();
    header->addWidget(m_loadingSpinner);
    header->addWidget(m_loadingText);
    header->addSpacing(8);
    header->addWidget(m_clear);
    header->addWidget(m_addMore);
    m_table = new FileTableView(model, card);
    auto* cardLayout = new QVBoxLayout(card);
    cardLayout->setContentsMargins(0, 0, 0, 0);
    cardLayout->setSpacing(0);
    cardLayout->addLayout(header);
    cardLayout->addWidget(m_table, 1);

    // The control bar.
    auto* globalCamera = new BarButton("globe", true, this);
    globalCamera->setObjectName(QStringLiteral("globalCameraButton"));
    m_globalCamera = globalCamera;
    auto* applyToAll = new BarButton("done-all", false, this);
    applyToAll->setObjectName(QStringLiteral("applyToAllButton"));
    m_applyToAll = applyToAll;
    FileDialog* dialog = nullptr;
    try {
        dialog = &platform.fileDialog();
    } catch (const std::exception&) {
    }
    m_output = new OutputLocationField(settings, dialog, model, this);
    m_output->setProperty("controlStyle", QStringLiteral("field"));
    m_output->setFixedHeight(kControlHeight);
    m_speed = new ProcessingSpeedControl(concurrencyLimit(processorCount()), this);
    m_speed->setProperty("controlStyle", QStringLiteral("field"));
    m_speed->setFixedHeight(kControlHeight);
    m_stop = new QPushButton(this);
    m_stop->setObjectName(QStringLiteral("stopButton"));
    m_stop->setIcon(icon("stop", colors::kError, 14));
    AppButtons::secondary(m_stop);
    m_start = new QPushButton(this);
    m_start->setObjectName(QStringLiteral("startButton"));
    AppButtons::primary(m_start);
    // The bar in two groups: one row where the page is wide enough, else the camera and
    // output group above the run group, so that no control ever covers another.
    auto* bar = new ResponsiveRow(ResponsiveRow::kWhenTheyFit, 8, this);
    bar->setObjectName(QStringLiteral("controlBar"));
    auto* choices = new QWidget(bar);
    auto* choicesLayout = new QHBoxLayout(choices);
    choicesLayout->setContentsMargins(0, 0, 0, 0);
    choicesLayout->setSpacing(8);
    for (QWidget* control :
         {static_cast<QWidget*>(m_globalCamera), static_cast<QWidget*>(m_applyToAll)}) {
        control->setParent(choices);
        choicesLayout->addWidget(control);
    }
    m_output->setParent(choices);
    choicesLayout->addWidget(m_output, 1);
    auto* running = new QWidget(bar);
    auto* runningLayout = new QHBoxLayout(running);
    runningLayout->setContentsMargins(0, 0, 0, 0);
    runningLayout->setSpacing(8);
    runningLayout->addStretch();
    for (QWidget* control : {static_cast<QWidget*>(m_speed), static_cast<QWidget*>(m_stop),
                             static_cast<QWidget*>(m_start)}) {
        control->setParent(running);
        runningLayout->addWidget(control);
    }
    bar->boxLayout()->addWidget(choices, 2);
    bar->boxLayout()->addWidget(running, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->setSpacing(16);
    layout->addWidget(card, 1);
    layout->addWidget(new RunSummaryBar(run, this));
    layout->addWidget(bar);

    connect(m_clear, &QPushButton::clicked, &intake, &FileIntake::clearFiles);
    connect(m_addMore, &QPushButton::clicked, &intake, [&intake] { intake.selectFiles(); });
    connect(m_globalCamera, &QPushButton::clicked, this,
            [this] { emit cameraDialogRequested(std::nullopt); });
    connect(m_applyToAll, &QPushButton::clicked, &cameras, &CameraChoice::applyGlobalToAll);
    connect(m_start, &QPushButton::clicked, &run, [&run] { run.processFiles(); });
    connect(m_stop, &QPushButton::clicked, &run, &RunController::cancelProcessing);
    connect(m_speed, &ProcessingSpeedControl::valueChosen, &run, &RunController::setConcurrency);
    connect(m_table, &FileTableView::cameraRequested, this,
            [this](int row) { emit cameraDialogRequested(row); });
    connect(m_table, &FileTableView::removeRequested, &intake, &FileIntake::removeFile);
    connect(m_table, &FileTableView::copyRequested, this, &FileProcessingArea::copyCell);
    connect(m_table, &FileTableView::showInFolderRequested, &run, &RunController::showInFolder);
    connect(m_output, &OutputLocationField::copyRequested, this, [this](const QString& text) {
        copy(text, AppLocalizations::of(this).outputDirectoryCopied());
    });

    // Only what is not per file; the table follows the model by itself.
    for (auto signal : {&FileTableModel::rowsInserted, &FileTableModel::rowsRemoved}) {
        connect(&model, signal, this, [this] {
            showFileCount();
            showLoading();
            m_output->refresh();
        });
    }
    connect(&intake, &FileIntake::loadingChanged, this, &FileProcessingArea::showLoading);
    connect(&run, &RunController::processingChanged, this, &FileProcessingArea::showRunState);
    connect(&cameras, &CameraChoice::globalCameraChanged, this, [this] {
        showGlobalCamera();
        showRunState();
    });
    // A file's own camera decides whether a run can start.
    connect(&model, &FileTableModel::dataChanged, this, &FileProcessingArea::showRunState);
    connect(&run, &RunController::concurrencyChanged, this,
            [this] { m_speed->setValue(m_workflow.run().concurrency()); });
    connect(&LocalizationScope::of(this), &LocalizationScope::changed, this,
            &FileProcessingArea::retranslate);
    m_startSpinner = new ButtonSpinner(m_start, colors::kOnAccent);
    m_speed->setValue(run.concurrency());
    retranslate();
}

void FileProcessingArea::retranslate()
{
    const AppLocalizations& l10n = AppLocalizations::of(this);
    m_clear->setText(l10n.clearSelected());
    m_addMore->setText(l10n.addMoreFiles());
    m_addMore->setToolTip(
        shortcut_keys::labelWithKeys(l10n, l10n.addMoreFiles(), shortcut_keys::addPhotos()));
    static_cast<BarButton*>(m_applyToAll)->setLabel(l10n.applyToAllFiles());
    // Room for the spinner and the longest of its three labels, so that it keeps its width
    // as the run goes.
    int startWidth = 0;
    for (const QString& label :
         {l10n.startConversion(), l10n.processingButton(), l10n.readingFilesButton()}) {
        m_start->setText(label);
        startWidth = std::max(startWidth, m_start->sizeHint().width());
    }
    m_start->setMinimumWidth(startWidth);
    m_stop->setText(l10n.stopProcessing());
    m_stop->setToolTip(
        shortcut_keys::labelWithKeys(l10n, l10n.stopProcessing(), shortcut_keys::stop()));
    m_speed->retranslate();
    m_output->refresh();
    m_workflow.fileTable().retranslate();
    showFileCount();
    showLoading();
    showGlobalCamera();
}

void FileProcessingArea::showFileCount()
{
    const QString title = AppLocalizations::of(this).selectedFilesCountLabel(
        int(m_workflow.fileTable().files().size()));
    m_title->setText(title);
    m_table->setAccessibleName(title);
}

void FileProcessingArea::showLoading()
{
    const FileIntake& intake = m_workflow.intake();
    m_loadingSpinner->setVisible(intake.isLoading());
    m_loadingText->setVisible(intake.isLoading());
    m_loadingText->setText(
        AppLocalizations::of(this).loadingProgress(intake.loadedCount(), intake.totalCount()));
    m_clear->setEnabled(!intake.isLoading() && !m_workflow.fileTable().isEmpty());
    showRunState();
}

void FileProcessingArea::showRunState()
{
    const AppLocalizations& l10n = AppLocalizations::of(this);
    const bool processing = m_workflow.run().isProcessing();
    const bool loading = m_workflow.intake().isLoading();
    const int withoutCamera = processing ? 0 : m_workflow.run().filesWithoutCamera();
    m_speed->setEnabled(!processing && !loading);
    m_stop->setVisible(processing);
    m_start->setEnabled(!processing && !loading && withoutCamera == 0);
    // What keeps the button from being pressed, said where the mouse and a screen reader
    // look for it, instead of a message after a press.
    const QString missing = withoutCamera > 0 ? l10n.startNeedsCameras(withoutCamera) : QString();
    m_start->setToolTip(
        processing || loading ? QString()
        : withoutCamera > 0
            ? missing
            : shortcut_keys::labelWithKeys(l10n, l10n.startConversion(), shortcut_keys::start()));
    m_start->setAccessibleDescription(missing);
    if (processing || loading) {
        m_start->setText(processing ? l10n.processingButton() : l10n.readingFilesButton());
        m_startSpinner->start();
    } else {
        m_startSpinner->stop(icon("play", colors::kOnAccent));
        m_start->setText(l10n.startConversion());
    }
}

void FileProcessingArea::start()
{
    if (m_start->isVisible() && m_start->isEnabled())
        m_start->click();
}

void FileProcessingArea::showGlobalCamera()
{
    const TargetCamera& camera = m_workflow.cameras().globalCamera();
    static_cast<BarButton*>(m_globalCamera)
        ->setLabel(camera.isComplete() ? camera.text() : AppLocalizations::of(this).selectModel());
}

void FileProcessingArea::copyCell(const QModelIndex& index)
{
    const QVariant text = index.data(FileTableModel::copyTextRole);
    if (!text.isValid())
        return;
    const AppLocalizations& l10n = AppLocalizations::of(this);
    switch (FileTableModel::Column(index.column())) {
    case FileTableModel::nameColumn:
        copy(text.toString(), l10n.fileNameCopied());
        break;
    case FileTableModel::deviceColumn:
        copy(text.toString(), l10n.deviceInfoCopied());
        break;
    case FileTableModel::capturedColumn:
        copy(text.toString(), l10n.captureTimeCopied());
        break;
    case FileTableModel::actionsColumn:
        copy(text.toString(), l10n.statusCopied());
        break;
    default:
        break;
    }
}

void FileProcessingArea::copy(const QString& text, const QString& message)
{
    try {
        m_platform.clipboard().setText(text);
    } catch (const std::exception&) {
        return;
    }
    if (isVisible())
        showTopBanner(this, message);
}

} // namespace velto
