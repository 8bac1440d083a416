#include "screens/placeholder_pages.h"

#include "l10n/localization_scope.h"
#include "screens/main_screen_state.h"

#include <QLabel>
#include <QVBoxLayout>

namespace velto {

TitlePage::TitlePage(std::function<QString(const AppLocalizations&)> title, QWidget* parent)
    : QWidget(parent), m_title(std::move(title))
{
    m_label = new QLabel(this);
    m_label->setObjectName(QStringLiteral("pageTitle"));
    m_label->setProperty("textRole", QStringLiteral("pageTitle"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(40, 40, 40, 40);
    layout->addWidget(m_label);
    layout->addStretch();
    const auto retranslate = [this] {
        m_label->setText(m_title(AppLocalizations::of(this)));
    };
    retranslate();
    connect(&LocalizationScope::of(this), &LocalizationScope::changed, this, retranslate);
}

FileListPage::FileListPage(MainScreenState& state, QWidget* parent)
    : QWidget(parent), m_state(state)
{
    setObjectName(QStringLiteral("fileListPage"));
    m_heading = new QLabel(this);
    m_heading->setObjectName(QStringLiteral("fileListHeading"));
    m_heading->setProperty("textRole", QStringLiteral("title"));
    m_names = new QLabel(this);
    m_names->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(40, 40, 40, 40);
    layout->setSpacing(12);
    layout->addWidget(m_heading);
    layout->addWidget(m_names);
    layout->addStretch();
    render();
    // Names and sizes change only with the rows themselves.
    const FileTableModel& table = state.fileTable();
    connect(&table, &FileTableModel::rowsInserted, this, &FileListPage::render);
    connect(&table, &FileTableModel::rowsRemoved, this, &FileListPage::render);
    connect(&table, &FileTableModel::modelReset, this, &FileListPage::render);
    connect(&LocalizationScope::of(this), &LocalizationScope::changed, this, &FileListPage::render);
}

void FileListPage::render()
{
    m_heading->setText(
        AppLocalizations::of(this).selectedFilesCountLabel(int(m_state.files().size())));
    QStringList names;
    for (const FileModel& file : m_state.files())
        names << file.name() + QStringLiteral("   ") + file.formattedSize();
    m_names->setText(names.join(u'\n'));
}

} // namespace velto
