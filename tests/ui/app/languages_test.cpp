// Every text a person reads is in the language they chose: the whole window and each of
// its dialogs, visited in English (no Chinese at all, but for the language menu's own
// names) and in Traditional Chinese (no Simplified-only character).

#include "app/main_screen.h"
#include "app/velto_studio_app.h"
#include "dialogs/dng_install_dialog.h"
#include "support/app_window_fixture.h"
#include "support/wait_for.h"

#include <gtest/gtest.h>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QRegularExpression>

namespace velto {
namespace {

// The texts of every visible widget under `root`: labels, buttons, fields, tooltips,
// accessible names and the cells of tables and lists.
QStringList visibleTexts(QWidget* root)
{
    QStringList texts;
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    for (QWidget* widget : widgets) {
        if (!widget->isVisible())
            continue;
        texts << widget->accessibleName() << widget->toolTip() << widget->windowTitle();
        if (auto* label = qobject_cast<QLabel*>(widget))
            texts << label->text();
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            texts << button->text();
        if (auto* field = qobject_cast<QLineEdit*>(widget))
            texts << field->placeholderText();
        if (auto* view = qobject_cast<QAbstractItemView*>(widget)) {
            const QAbstractItemModel* model = view->model();
            for (int column = 0; model && column < model->columnCount(); ++column) {
                texts << model->headerData(column, Qt::Horizontal).toString();
                for (int row = 0; row < model->rowCount(); ++row) {
                    for (int role :
                         {int(Qt::DisplayRole), int(Qt::ToolTipRole), int(Qt::AccessibleTextRole)})
                        texts << model->index(row, column).data(role).toString();
                }
            }
        }
    }
    texts.removeAll(QString());
    return texts;
}

// The texts of the window and of every dialog open over it.
QStringList everyText()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QStringList texts;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->isVisible())
            texts << visibleTexts(top);
    }
    return texts;
}

class LanguagesTest : public testing::AppWindowFixture {
protected:
    // Every page, the file page after a run, and every dialog; `check` sees the texts of
    // each state.
    void visitEverything(const std::function<void(const QString& where, const QStringList&)>& check)
    {
        for (int page = 4; page >= 0; --page) {
            click(QStringLiteral("sidebarItem%1").arg(page).toLatin1().constData());
            check(QStringLiteral("page %1").arg(page), everyText());
        }
        m_screen->showCameraSelectionDialog();
        check("camera dialog", everyText());
        click("cameraDialogClose");
        m_screen->showDngInstallDialog();
        check("install dialog", everyText());
        click("downloadConverterButton");
        check("download guide", everyText());
        click("downloadGuideClose");
        click("notNowButton");
        check("information dialog", everyText());
        if (QWidget* information = find<QWidget>("converterInformationDialog"))
            information->close();
    }

    void pickAndRun()
    {
        QFile broken(path("card/IMG_BAD.dng"));
        QDir().mkpath(path("card"));
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
        broken.close();
        pick({dng("card/IMG_1.dng"), broken.fileName(), dng("card/IMG_2.CR3")});
        workflow().cameras().setGlobalCamera("Sony", "α1");
        auto run = workflow().run().processFiles();
        QMessageBox* box = nullptr;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return (box = find<QMessageBox>("missingConverterDialog")) && box->isVisible(); },
            10000));
        m_questions << everyText();
        QTest::keyClick(box, Qt::Key_Return);
        testing::waitForTask(std::move(run));
        auto again = workflow().run().processFiles();
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return (box = find<QMessageBox>("missingConverterDialog")) && box->isVisible(); },
            10000));
        QTest::keyClick(box, Qt::Key_Escape);
        testing::waitForTask(std::move(again));
    }

    QStringList m_questions;
};

TEST_F(LanguagesTest, EnglishHasNoChineseButTheLanguagesOwnNames)
{
    pickAndRun();
    const QRegularExpression han(
        QStringLiteral("[\\x{3400}-\\x{9fff}\\x{3000}-\\x{303f}\\x{ff00}-\\x{ffef}]"));
    const auto check = [&](const QString& where, const QStringList& texts) {
        for (QString text : texts) {
            text.remove(QStringLiteral("简体中文")).remove(QStringLiteral("繁體中文"));
            EXPECT_FALSE(text.contains(han)) << where.toStdString() << ": " << text.toStdString();
        }
    };
    check("converter question", m_questions);
    QStringList seen;
    visitEverything([&](const QString& where, const QStringList& texts) {
        check(where, texts);
        seen << texts;
    });
    // What was read is the window itself: the run's summary, a row's outcome, the menu.
    EXPECT_TRUE(seen.contains("Finished: 1 done, 1 failed, 1 skipped"));
    EXPECT_TRUE(seen.contains("Skipped: Adobe DNG Converter not found"));
    EXPECT_TRUE(m_questions.contains("Adobe DNG Converter not found"));
}

TEST_F(LanguagesTest, TraditionalChineseHasNoSimplifiedOnlyCharacter)
{
    m_app->setLocale(AppLocale("zh", "Hant"));
    pickAndRun();
    const QString simplifiedOnly = QStringLiteral("处个设选择们这为时获转换关闭认输语显复");
    const auto check = [&](const QString& where, const QStringList& texts) {
        for (const QString& text : texts) {
            for (const QChar character : simplifiedOnly)
                EXPECT_FALSE(text.contains(character))
                    << where.toStdString() << ": " << text.toStdString();
        }
    };
    check("converter question", m_questions);
    QStringList seen;
    visitEverything([&](const QString& where, const QStringList& texts) {
        check(where, texts);
        seen << texts;
    });
    EXPECT_TRUE(seen.contains("處理完成：成功 1，失敗 1，略過 1"));
}

} // namespace
} // namespace velto
