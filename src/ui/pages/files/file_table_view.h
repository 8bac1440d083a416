#pragma once

#include <QPersistentModelIndex>
#include <QTableView>

#include <chrono>

class QTimer;

namespace velto {

class FileTableModel;

// The file table: a fixed header over a scrolling body of one row per file. Its cells are
// drawn from the model; the camera cell is a button that asks for the camera dialog, the
// last cell a delete button, or the file's progress while a run is going. A long press,
// the context menu's "Copy" or Ctrl+C on a name, device or capture time asks for a copy.
// Only the cells that move (unread files, files still queued) are redrawn as they turn.
class FileTableView : public QTableView {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds kLongPress{500};

    FileTableView(FileTableModel& model, QWidget* parent = nullptr);

    // Where the buttons inside a row's cells are, in viewport coordinates.
    QRect cameraButtonRect(int row) const;
    QRect deleteButtonRect(int row) const;

signals:
    void cameraRequested(int row);
    void removeRequested(int row);
    void copyRequested(const QModelIndex& index);
    void showInFolderRequested(int row);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // The name column takes the width the others leave, down to a minimum; below it the
    // table scrolls sideways.
    void fitNameColumn();
    bool isCopyable(const QModelIndex& index) const;
    void redrawMovingCells();

    FileTableModel& m_model;
    QTimer* m_longPress;
    QTimer* m_animation;
    QPersistentModelIndex m_pressed;
    QPoint m_pressedAt;
};

} // namespace velto
