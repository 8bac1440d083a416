#pragma once

#include "l10n/app_localizations.h"
#include "run/file_service.h"
#include "workflow/notice.h"

#include <QObject>
#include <QStringList>

#include <optional>

#ifndef Q_MOC_RUN
#include <QCoroTask>
#endif

namespace velto {

class AppSettings;
class ErrorMessage;
class FileService;
class FileTableModel;
class Platform;

// How photos come into the file table and leave it: picked in the file dialog, dropped or
// opened with the application, removed or cleared. Each added photo's EXIF summary is read
// in the background, a few at a time, and the table learns each read's outcome; the
// loading state lasts until every read of every addition has ended.
class FileIntake : public QObject {
    Q_OBJECT

public:
    FileIntake(Platform& platform, AppSettings& settings, FileService& files, FileTableModel& table,
               ErrorMessage& errors, CurrentLocalizations localizations, QObject* parent = nullptr);

    // The folder the file dialog starts in: the home folder is stored when none is.
    void initializeDefaultDirectory();

    // Opens the file dialog and adds what was picked; the folder of the pick becomes the
    // dialog's next start folder. A failing dialog becomes the error message.
    QCoro::Task<> selectFiles();
    // Adds the photos among dropped or opened paths (folders searched through) as a pick
    // does, and says in one notice how many other items were skipped. Nothing while a run
    // is under way.
    void addPaths(const QStringList& paths);
    void removeFile(int row);
    void clearFiles();

    bool isLoading() const { return m_pendingReads > 0; }
    // Reads ended and reads in all since intake was last idle.
    int loadedCount() const { return m_loadedCount; }
    int totalCount() const { return m_totalCount; }

    // The 42 extensions the file dialog offers.
    static const QStringList& acceptedExtensions();

signals:
    // isLoading, loadedCount or totalCount.
    void loadingChanged();
    // Intake is idle again: every read of every addition has ended.
    void readsFinished();
    void notice(const velto::Notice& notice);

private:
    std::optional<QString> pickStartFolder() const;
    void addFiles(const QStringList& paths, bool rememberFolder);
    void startReaders();
    QCoro::Task<> reader();
    // One photo's read into its row, if it is still listed.
    void takeRead(const QString& path, const FileService::FileRead& read);
    void countFinishedRead();

    Platform& m_platform;
    AppSettings& m_settings;
    FileService& m_files;
    FileTableModel& m_table;
    ErrorMessage& m_errors;
    CurrentLocalizations m_localizations;

    // Paths waiting for a reader; readers take the first one with no wait in between.
    QStringList m_readQueue;
    int m_pendingReads = 0;
    int m_activeReaders = 0;
    int m_loadedCount = 0;
    int m_totalCount = 0;
};

} // namespace velto
