#pragma once

#include "l10n/app_locale.h"
#include "settings/app_settings.h"
#include "workflow/notice.h"

#include <QWidget>

#include <optional>

#ifndef Q_MOC_RUN
#include <QCoroTask>
#endif

class QLabel;
class QPushButton;
class QRadioButton;

namespace velto {

class FileDialog;
class LanguageField;
class Platform;
class Workflow;

// The settings page, in three sections under its title:
//  - Adobe DNG Converter: the status badge, version and path of the last detection and the
//    error message, live; "Re-detect", "Select Path" (each busy while it runs, then a
//    banner from the detection it made) and "Download DNG Converter";
//  - Output Location: beside the sources or a custom directory, with "Select Directory"
//    and "Clear" in custom mode;
//  - Language: the interface language, applied at once through `onLocaleChanged`.
// It reads its stored choices again whenever it is shown, and scrolls when the window is
// short. Results of work that ends after the page was left are not shown.
class SettingsScreen : public QWidget {
    Q_OBJECT

public:
    // `parent` must be inside a localization scope.
    SettingsScreen(Workflow& workflow, AppSettings& settings, Platform& platform,
                   LocaleChanged onLocaleChanged, QWidget* parent);

    QCoro::Task<> redetect();
    QCoro::Task<> selectConverterPath();
    void chooseOutputMode(OutputMode mode);
    QCoro::Task<> selectOutputDirectory();
    void clearOutputDirectory();
    void chooseLanguage(const QString& value);

    bool isDetecting() const { return m_isDetecting; }
    bool isSelectingPath() const { return m_isSelectingPath; }
    OutputMode outputMode() const { return m_output.mode; }
    const std::optional<QString>& customOutputDirectory() const { return m_output.customDirectory; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* buildConverterSection();
    QWidget* buildOutputSection();
    QWidget* buildLanguageSection();
    void loadOutputSettings();
    void loadLanguageSetting();
    void retranslate();
    void renderConverter();
    void reserveButtonWidths();
    void renderOutput();
    // A banner, while the page is shown.
    void showBanner(const QString& message, TopBannerVariant variant);

    Workflow& m_workflow;
    AppSettings& m_settings;
    Platform& m_platform;
    LocaleChanged m_onLocaleChanged;

    bool m_isDetecting = false;
    bool m_isSelectingPath = false;
    OutputLocation m_output;
    bool m_isPickingDirectory = false;
    QString m_languageSetting;

    QLabel* m_title;
    QLabel* m_statusDot;
    QLabel* m_statusText;
    QLabel* m_version;
    QLabel* m_path;
    QWidget* m_errorRow;
    QLabel* m_error;
    QPushButton* m_redetect;
    QPushButton* m_selectPath;
    QPushButton* m_download;
    QLabel* m_converterNote;
    QLabel* m_outputTitle;
    QRadioButton* m_sourceChoice;
    QRadioButton* m_customChoice;
    QLabel* m_outputStatus;
    QWidget* m_directoryButtons;
    QPushButton* m_selectDirectory;
    QPushButton* m_clearDirectory;
    QLabel* m_languageTitle;
    LanguageField* m_language;
};

} // namespace velto
