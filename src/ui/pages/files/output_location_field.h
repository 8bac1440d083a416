#pragma once

#include "settings/app_settings.h"
#include "widgets/layout_button.h"

#include <optional>

#ifndef Q_MOC_RUN
#include <QCoroTask>
#endif

class QLabel;
class QTimer;

namespace velto {

class FileDialog;
class FileTableModel;

// Where the next run puts its outputs, read from the two output settings each time it is
// shown: the custom folder in "custom" mode, its end first when cut (the folder's own
// name is what tells folders apart), else "Beside each photo". A click picks a folder,
// which is stored as the custom folder in custom mode; a long press on the path asks for
// the folder to be copied (the first file's in source mode). What it last stored itself
// bridges the time until the settings are read again.
class OutputLocationField : public LayoutButton {
    Q_OBJECT

public:
    static constexpr int kRoomForAName = 120;

    OutputLocationField(AppSettings& settings, FileDialog* dialog, const FileTableModel& files,
                        QWidget* parent = nullptr);

    // Reads the settings again and shows the result.
    void refresh();
    // The folder the outputs go to: the custom folder, else the first file's folder, else
    // "No file selected". It is what a long press copies.
    const QString& pathText() const { return m_pathText; }
    // What the field says, before it is cut to fit: the custom folder or "Beside each
    // photo".
    const QString& shownText() const { return m_shownText; }

    // Its width comes from the bar's share of the free space, not from the path it shows:
    // at the least its title whole and a little of the path, and it asks for room for a
    // folder's name.
    QSize sizeHint() const override { return minimumSizeHint() + QSize(kRoomForAName, 0); }

signals:
    void copyRequested(const QString& text);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    OutputLocation location() const;
    std::optional<QString> firstFileFolder() const;
    QCoro::Task<> pickFolder();
    void showPath();

    AppSettings& m_settings;
    FileDialog* m_dialog;
    const FileTableModel& m_files;
    // What this field last stored itself, until the settings are read again.
    std::optional<OutputLocation> m_stored;
    QString m_pathText;
    QString m_shownText;
    bool m_showsFolder = false;
    QLabel* m_title;
    QLabel* m_path;
    QTimer* m_longPress;
    bool m_longPressed = false;
};

} // namespace velto
