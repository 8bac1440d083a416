#include "pages/files/file_table_view.h"

#include "l10n/app_localizations.h"
#include "style/app_colors.h"
#include "widgets/spinner.h"
#include "widgets/svg_icon.h"
#include "workflow/file_table_model.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QStyledItemDelegate>
#include <QTimer>

#include <cmath>

namespace velto {
namespace {

constexpr int kRowHeight = 48;
constexpr int kMinimumNameWidth = 160;
constexpr int kProgressWidth = 76;
constexpr int kAnimationMilliseconds = 80;

QRect cameraButtonIn(const QRect& cell)
{
    return cell.adjusted(6, 9, -6, -9);
}

// At the cell's right end, so that a row's status reads beside it.
QRect deleteButtonIn(const QRect& cell)
{
    return QRect(cell.right() - 36, cell.center().y() - 14, 28, 28);
}

// The icon and colour of a row's status.
struct StatusLook {
    const char* icon;
    QColor color;
};

std::optional<StatusLook> lookOf(FileTableModel::RowStatus status)
{
    using RowStatus = FileTableModel::RowStatus;
    switch (status) {
    case RowStatus::done:
        return StatusLook{"success", colors::kAccent};
    case RowStatus::failed:
    case RowStatus::notReadable:
        return StatusLook{"error", colors::kErrorText};
    case RowStatus::skipped:
        return StatusLook{"warning", colors::kWarning};
    case RowStatus::stopped:
        return StatusLook{"stop", colors::kSecondaryText};
    case RowStatus::none:
    case RowStatus::inRun:
        break;
    }
    return std::nullopt;
}

// A queued file, or one without a report yet, shows a bar that runs to and fro.
bool isIndeterminate(const std::optional<FileProgress>& progress)
{
    return !progress || progress->status() == FileProcessStatus::queued;
}

class FileCellDelegate : public QStyledItemDelegate {
public:
    FileCellDelegate(FileTableModel& model, QObject* parent)
        : QStyledItemDelegate(parent), m_model(model)
    {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        paintCell(painter, option, index);
        // The cell the arrow keys are on, while the table has the keyboard.
        if (option.state & QStyle::State_HasFocus) {
            painter->save();
            painter->setRenderHint(QPainter::Antialiasing);
            painter->setPen(QPen(colors::kFocusRing, 2));
            painter->setBrush(Qt::NoBrush);
            painter->drawRoundedRect(QRectF(option.rect).adjusted(2, 2, -2, -2), 6, 6);
            painter->restore();
        }
    }

private:
    void paintCell(QPainter* painter, const QStyleOptionViewItem& option,
                   const QModelIndex& index) const
    {
        const int row = index.row();
        switch (FileTableModel::Column(index.column())) {
        case FileTableModel::deviceColumn:
            if (m_model.isUnread(row)) {
                paintCellBackground(*painter, option, index);
                paintLoading(*painter, option, index.data().toString());
                return;
            }
            break;
        case FileTableModel::cameraColumn:
            paintCellBackground(*painter, option, index);
            paintCameraButton(*painter, option, index.data().toString());
            return;
        case FileTableModel::actionsColumn: {
            paintCellBackground(*painter, option, index);
            const auto status =
                FileTableModel::RowStatus(index.data(FileTableModel::rowStatusRole).toInt());
            if (status == FileTableModel::RowStatus::inRun) {
                paintProgress(*painter, option, m_model.progressOf(row), index.data().toString());
                return;
            }
            if (const auto look = lookOf(status))
                paintStatus(*painter, option, *look, m_model.statusWord(row));
            if (!m_model.isProcessing())
                paintDeleteButton(*painter, option);
            return;
        }
        default:
            break;
        }
        QStyleOptionViewItem plain = option;
        plain.state &= ~QStyle::State_HasFocus;
        QStyledItemDelegate::paint(painter, plain, index);
    }

    // What every cell has under its content: background and the line between rows.
    void paintCellBackground(QPainter& painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const
    {
        QStyleOptionViewItem empty = option;
        initStyleOption(&empty, index);
        empty.text.clear();
        empty.state &= ~QStyle::State_HasFocus;
        const QWidget* widget = option.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &empty, &painter, widget);
    }

    static void paintLoading(QPainter& painter, const QStyleOptionViewItem& option,
                             const QString& text)
    {
        const QRect cell = option.rect.adjusted(9, 0, -4, 0);
        paintSpinner(painter, QRectF(cell.left(), cell.center().y() - 6, 12, 12),
                     colors::kSecondaryText);
        painter.save();
        painter.setPen(colors::kSecondaryText);
        painter.drawText(cell.adjusted(18, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, text);
        painter.restore();
    }

    static void paintCameraButton(QPainter& painter, const QStyleOptionViewItem& option,
                                  const QString& text)
    {
        const QRect button = cameraButtonIn(option.rect);
        const bool hovered = option.state & QStyle::State_MouseOver;
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        shape.addRoundedRect(QRectF(button).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
        painter.fillPath(shape, hovered ? colors::kHover : colors::kSurface);
        painter.setPen(colors::kBorder);
        painter.drawPath(shape);
        painter.drawPixmap(
            button.left() + 8, button.center().y() - 7,
            svgIcon(QStringLiteral(":/assets/icons/ui/camera.svg"), 14, colors::kSecondaryText));
        painter.drawPixmap(
            button.right() - 20, button.center().y() - 7,
            svgIcon(QStringLiteral(":/assets/icons/ui/expand.svg"), 14, colors::kSecondaryText));
        const QRect label = button.adjusted(28, 0, -24, 0);
        painter.setPen(colors::kText);
        painter.drawText(label, Qt::AlignVCenter | Qt::AlignLeft,
                         option.fontMetrics.elidedText(text, Qt::ElideRight, label.width()));
        painter.restore();
    }

    // The row's status: its icon and word, left of the delete button; the reason or the
    // output is the tooltip's and a screen reader's.
    static void paintStatus(QPainter& painter, const QStyleOptionViewItem& option,
                            const StatusLook& look, const QString& word)
    {
        const QRect cell = option.rect.adjusted(8, 0, -44, 0);
        painter.save();
        painter.drawPixmap(
            cell.left(), cell.center().y() - 8,
            svgIcon(QStringLiteral(":/assets/icons/ui/%1.svg").arg(look.icon), 16, look.color));
        painter.setPen(look.color);
        const QRect label = cell.adjusted(22, 0, 0, 0);
        painter.drawText(label, Qt::AlignVCenter | Qt::AlignLeft,
                         option.fontMetrics.elidedText(word, Qt::ElideRight, label.width()));
        painter.restore();
    }

    static void paintDeleteButton(QPainter& painter, const QStyleOptionViewItem& option)
    {
        const QRect button = deleteButtonIn(option.rect);
        if (option.state & QStyle::State_MouseOver) {
            painter.save();
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(Qt::NoPen);
            painter.setBrush(colors::kHover);
            painter.drawRoundedRect(button, 6, 6);
            painter.restore();
        }
        painter.drawPixmap(
            button.center().x() - 9, button.center().y() - 9,
            svgIcon(QStringLiteral(":/assets/icons/ui/delete.svg"), 18, colors::kError));
    }

    static void paintProgress(QPainter& painter, const QStyleOptionViewItem& option,
                              const std::optional<FileProgress>& progress, const QString& text)
    {
        const QRect cell = option.rect;
        const QRectF track(cell.center().x() - kProgressWidth / 2.0, cell.center().y() - 9,
                           kProgressWidth, 6);
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colors::kBorder);
        painter.drawRoundedRect(track, 3, 3);
        painter.setBrush(colors::kAccent);
        if (isIndeterminate(progress)) {
            const qreal phase = spinnerPhase();
            const qreal width = track.width() / 3;
            const qreal travel = (track.width() - width) * (0.5 - 0.5 * std::cos(phase * 2 * M_PI));
            painter.drawRoundedRect(QRectF(track.left() + travel, track.top(), width, 6), 3, 3);
        } else {
            const qreal share = std::clamp(progress->percent(), 0.0, 100.0) / 100;
            if (share > 0)
                painter.drawRoundedRect(QRectF(track.left(), track.top(), track.width() * share, 6),
                                        3, 3);
        }
        QFont small = option.font;
        small.setPixelSize(11);
        painter.setFont(small);
        painter.setPen(colors::kSecondaryText);
        const QRectF label(cell.left() + 2, track.bottom() + 2, cell.width() - 4, 16);
        painter.drawText(label, Qt::AlignHCenter | Qt::AlignTop,
                         QFontMetrics(small).elidedText(text, Qt::ElideRight, int(label.width())));
        painter.restore();
    }

    FileTableModel& m_model;
};

} // namespace

FileTableView::FileTableView(FileTableModel& model, QWidget* parent)
    : QTableView(parent), m_model(model), m_longPress(new QTimer(this)),
      m_animation(new QTimer(this))
{
    setObjectName(QStringLiteral("fileTable"));
    setModel(&model);
    setItemDelegate(new FileCellDelegate(model, this));
    setSelectionMode(QAbstractItemView::NoSelection);
    setShowGrid(false);
    setWordWrap(false);
    setTextElideMode(Qt::ElideRight);
    // Tab enters the table and leaves it for the controls after it; the arrow keys move
    // between the cells.
    setTabKeyNavigation(false);
    setMouseTracking(true);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // A narrow window scrolls the table sideways rather than dropping columns.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(kRowHeight);

    QHeaderView* header = horizontalHeader();
    header->setHighlightSections(false);
    header->setSectionsClickable(false);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->setMinimumSectionSize(40);
    const std::pair<FileTableModel::Column, int> widths[] = {
        {FileTableModel::indexColumn, 56},   {FileTableModel::sizeColumn, 80},
        {FileTableModel::deviceColumn, 190}, {FileTableModel::capturedColumn, 160},
        {FileTableModel::cameraColumn, 200}, {FileTableModel::actionsColumn, 170},
    };
    for (const auto& [column, width] : widths) {
        header->setSectionResizeMode(column, QHeaderView::Fixed);
        header->resizeSection(column, width);
    }
    // The name takes what the others leave, but never less than kMinimumNameWidth.
    header->setSectionResizeMode(FileTableModel::nameColumn, QHeaderView::Fixed);
    fitNameColumn();

    m_longPress->setSingleShot(true);
    m_longPress->setInterval(kLongPress);
    connect(m_longPress, &QTimer::timeout, this, [this] {
        if (m_pressed.isValid() && isCopyable(m_pressed))
            emit copyRequested(m_pressed);
        m_pressed = QPersistentModelIndex();
    });
    m_animation->setInterval(kAnimationMilliseconds);
    connect(m_animation, &QTimer::timeout, this, &FileTableView::redrawMovingCells);
}

QRect FileTableView::cameraButtonRect(int row) const
{
    return cameraButtonIn(visualRect(m_model.index(row, FileTableModel::cameraColumn)));
}

QRect FileTableView::deleteButtonRect(int row) const
{
    return deleteButtonIn(visualRect(m_model.index(row, FileTableModel::actionsColumn)));
}

bool FileTableView::isCopyable(const QModelIndex& index) const
{
    return index.data(FileTableModel::copyTextRole).isValid();
}

void FileTableView::mousePressEvent(QMouseEvent* event)
{
    QTableView::mousePressEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    m_pressed = indexAt(event->position().toPoint());
    m_pressedAt = event->position().toPoint();
    if (m_pressed.isValid())
        m_longPress->start();
}

void FileTableView::mouseMoveEvent(QMouseEvent* event)
{
    if (m_longPress->isActive() && (event->position().toPoint() - m_pressedAt).manhattanLength() >
                                       QApplication::startDragDistance())
        m_longPress->stop();
    QTableView::mouseMoveEvent(event);
}

void FileTableView::mouseReleaseEvent(QMouseEvent* event)
{
    const bool wasShortPress = m_longPress->isActive();
    m_longPress->stop();
    QTableView::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton || !wasShortPress)
        return;
    const QPoint at = event->position().toPoint();
    const QModelIndex index = indexAt(at);
    if (!index.isValid() || index != QModelIndex(m_pressed))
        return;
    if (index.column() == FileTableModel::cameraColumn &&
        cameraButtonRect(index.row()).contains(at))
        emit cameraRequested(index.row());
    else if (index.column() == FileTableModel::actionsColumn && !m_model.isProcessing() &&
             deleteButtonRect(index.row()).contains(at))
        emit removeRequested(index.row());
}

void FileTableView::contextMenuEvent(QContextMenuEvent* event)
{
    const QModelIndex index = indexAt(event->pos());
    const bool done =
        index.isValid() && m_model.rowStatus(index.row()) == FileTableModel::RowStatus::done;
    if (!isCopyable(index) && !done)
        return;
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("fileTableMenu"));
    const AppLocalizations& l10n = AppLocalizations::of(this);
    QAction* copy = isCopyable(index) ? menu.addAction(l10n.copyText()) : nullptr;
    QAction* show = done ? menu.addAction(l10n.showInFolder()) : nullptr;
    if (show)
        show->setObjectName(QStringLiteral("showInFolderAction"));
    const QAction* chosen = menu.exec(event->globalPos());
    if (chosen && chosen == copy)
        emit copyRequested(index);
    else if (chosen && chosen == show)
        emit showInFolderRequested(index.row());
}

void FileTableView::keyPressEvent(QKeyEvent* event)
{
    // Not a search in the table: Escape belongs to the window (it stops a run).
    if (event->key() == Qt::Key_Escape) {
        event->ignore();
        return;
    }
    const QModelIndex current = currentIndex();
    if (current.isValid()) {
        const bool activate = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
                              event->key() == Qt::Key_Space;
        if (activate && current.column() == FileTableModel::cameraColumn) {
            emit cameraRequested(current.row());
            return;
        }
        if (event->key() == Qt::Key_Delete && !m_model.isProcessing()) {
            emit removeRequested(current.row());
            return;
        }
        if (event->matches(QKeySequence::Copy) && isCopyable(current)) {
            emit copyRequested(current);
            return;
        }
    }
    QTableView::keyPressEvent(event);
}

void FileTableView::showEvent(QShowEvent* event)
{
    m_animation->start();
    QTableView::showEvent(event);
}

void FileTableView::hideEvent(QHideEvent* event)
{
    m_animation->stop();
    QTableView::hideEvent(event);
}

void FileTableView::redrawMovingCells()
{
    if (m_model.isEmpty())
        return;
    const int first = std::max(0, rowAt(0));
    int last = rowAt(viewport()->height() - 1);
    if (last < 0)
        last = m_model.rowCount() - 1;
    for (int row = first; row <= last; ++row) {
        if (m_model.isUnread(row))
            viewport()->update(visualRect(m_model.index(row, FileTableModel::deviceColumn)));
        if (m_model.isProcessing() && isIndeterminate(m_model.progressOf(row)))
            viewport()->update(visualRect(m_model.index(row, FileTableModel::actionsColumn)));
    }
}

bool FileTableView::viewportEvent(QEvent* event)
{
    // The viewport, not the view: a vertical scroll bar that appears narrows it too.
    if (event->type() == QEvent::Resize)
        fitNameColumn();
    return QTableView::viewportEvent(event);
}

void FileTableView::fitNameColumn()
{
    QHeaderView* header = horizontalHeader();
    int others = 0;
    for (int column = 0; column < FileTableModel::columnCountValue; ++column) {
        if (column != FileTableModel::nameColumn)
            others += header->sectionSize(column);
    }
    header->resizeSection(FileTableModel::nameColumn,
                          std::max(kMinimumNameWidth, viewport()->width() - others));
}

} // namespace velto
