#include "pages/files/output_location_field.h"

#include "l10n/app_localizations.h"
#include "pages/files/file_table_view.h"
#include "platform/file_dialog.h"
#include "settings/app_settings.h"
#include "style/app_colors.h"
#include "widgets/svg_icon.h"
#include "workflow/file_table_model.h"

#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>

namespace velto {

OutputLocationField::OutputLocationField(AppSettings& settings, FileDialog* dialog,
                                         const FileTableModel& files, QWidget* parent)
    : LayoutButton(parent), m_settings(settings), m_dialog(dialog), m_files(files),
      m_longPress(new QTimer(this))
{
    setObjectName(QStringLiteral("outputLocationField"));
    setCursor(Qt::PointingHandCursor);
    auto* icon = new QLabel(this);
    icon->setPixmap(
        svgIcon(QStringLiteral(":/assets/icons/ui/folder.svg"), 16, colors::kSecondaryText));
    m_title = new QLabel(this);
    m_title->setProperty("textRole", QStringLiteral("fieldLabel"));
    m_title->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    m_path = new QLabel(this);
    m_path->setObjectName(QStringLiteral("outputLocationPath"));
    m_path->setMinimumWidth(40);
    for (QLabel* label : {icon, m_title, m_path})
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(12, 0, 12, 0);
    layout->setSpacing(8);
    layout->addWidget(icon);
    layout->addWidget(m_title);
    layout->addWidget(m_path, 1);

    m_longPress->setSingleShot(true);
    m_longPress->setInterval(FileTableView::kLongPress);
    connect(m_longPress, &QTimer::timeout, this, [this] {
        m_longPressed = true;
        emit copyRequested(m_pathText);
    });
    connect(this, &QPushButton::clicked, this, [this] {
        if (!std::exchange(m_longPressed, false))
            pickFolder();
    });
    refresh();
}

OutputLocation OutputLocationField::location() const
{
    if (m_stored)
        return *m_stored;
    // A store that cannot be read leaves the outputs beside the photos.
    try {
        return m_settings.getOutputLocation();
    } catch (const std::exception&) {
        return {};
    }
}

std::optional<QString> OutputLocationField::firstFileFolder() const
{
    if (m_files.isEmpty())
        return std::nullopt;
    return QFileInfo(m_files.file(0).path()).absolutePath();
}

void OutputLocationField::refresh()
{
    const AppLocalizations& l10n = AppLocalizations::of(this);
    const std::optional<QString> custom = location().customFolder();
    if (custom)
        m_pathText = *custom;
    else if (const auto folder = firstFileFolder())
        m_pathText = *folder;
    else
        m_pathText = l10n.noFileSelected();
    m_shownText = custom ? *custom : l10n.besideEachPhoto();
    m_showsFolder = custom.has_value();
    m_title->setText(l10n.outputLocation());
    setAccessibleName(m_title->text() + QStringLiteral(": ") + m_shownText);
    setToolTip(m_shownText);
    showPath();
}

void OutputLocationField::showPath()
{
    // A folder's own name is at its end; a phrase reads from its start.
    m_path->setText(m_path->fontMetrics().elidedText(
        m_shownText, m_showsFolder ? Qt::ElideLeft : Qt::ElideRight, m_path->width()));
}

QCoro::Task<> OutputLocationField::pickFolder()
{
    if (!m_dialog)
        co_return;
    std::optional<QString> start = location().customFolder();
    if (!start)
        start = firstFileFolder();
    QPointer<OutputLocationField> self(this);
    try {
        auto picking = m_dialog->pickDirectory(start);
        const std::optional<QString> picked = co_await std::move(picking);
        if (!self || !picked || picked->isEmpty())
            co_return;
        const OutputLocation chosen{OutputMode::custom, *picked};
        m_settings.setOutputLocation(chosen);
        m_stored = chosen;
        refresh();
    } catch (const std::exception&) {
        // Picking or storing failed: the field stays as it was.
    }
}

void OutputLocationField::mousePressEvent(QMouseEvent* event)
{
    m_longPressed = false;
    if (event->button() == Qt::LeftButton &&
        m_path->geometry().contains(event->position().toPoint()))
        m_longPress->start();
    LayoutButton::mousePressEvent(event);
}

void OutputLocationField::mouseReleaseEvent(QMouseEvent* event)
{
    m_longPress->stop();
    LayoutButton::mouseReleaseEvent(event);
}

void OutputLocationField::resizeEvent(QResizeEvent* event)
{
    LayoutButton::resizeEvent(event);
    showPath();
}

bool OutputLocationField::event(QEvent* event)
{
    // The settings page may have changed them meanwhile: what this field stored itself no
    // longer counts.
    if (event->type() == QEvent::Show) {
        m_stored.reset();
        refresh();
    }
    return LayoutButton::event(event);
}

} // namespace velto
