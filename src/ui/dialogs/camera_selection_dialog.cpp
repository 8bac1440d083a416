#include "dialogs/camera_selection_dialog.h"

#include "camera/favorites_service.h"
#include "dialogs/camera_cell_delegate.h"
#include "l10n/app_localizations.h"
#include "l10n/localization_scope.h"
#include "style/app_colors.h"
#include "style/app_theme.h"
#include "widgets/dimmed_overlay.h"
#include "widgets/shortcut_keys.h"
#include "widgets/svg_icon.h"
#include "workflow/camera_choice.h"

#include <QAction>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace velto {
namespace {

constexpr int kWidth = 700;
constexpr int kHeight = 600;
constexpr int kMinimumHeight = 420;
constexpr int kColumns = 3;

enum ItemRole { brandRole = Qt::UserRole + 1, modelRole, paneRole };

QIcon uiIcon(const char* name, const QColor& color, int size = 16)
{
    return QIcon(
        svgIcon(QStringLiteral(":/assets/icons/ui/%1.svg").arg(QLatin1String(name)), size, color));
}

// A grid of three columns whose cells are three times as wide as they are high.
class CameraGrid : public QListWidget {
public:
    explicit CameraGrid(QWidget* parent) : QListWidget(parent)
    {
        setViewMode(QListView::IconMode);
        setFlow(QListView::LeftToRight);
        setWrapping(true);
        setResizeMode(QListView::Adjust);
        setMovement(QListView::Static);
        setUniformItemSizes(true);
        setSelectionMode(QAbstractItemView::NoSelection);
        setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QListWidget::resizeEvent(event);
        // The list keeps room for a scroll bar it may need; without it the third column
        // would wrap onto the next row.
        const int width =
            (viewport()->width() - verticalScrollBar()->sizeHint().width() - 4) / kColumns;
        setGridSize(QSize(width, width / 3));
    }
};

} // namespace

CameraSelectionDialog* CameraSelectionDialog::open(QWidget* window, CameraChoice& cameras,
                                                   std::optional<int> fileIndex)
{
    cameras.beginSelection(fileIndex);
    auto* dialog = new CameraSelectionDialog(cameras);
    new DimmedOverlay(window, dialog);
    dialog->render();
    dialog->m_search->setFocus();
    // The last search in full: typing replaces it rather than adding to it.
    dialog->m_search->selectAll();
    return dialog;
}

CameraSelectionDialog::CameraSelectionDialog(CameraChoice& cameras) : m_cameras(cameras)
{
    setObjectName(QStringLiteral("cameraDialog"));
    DimmedOverlay::markAsDialog(this);
    // Its height gives way in a low window; the grid scrolls.
    setFixedWidth(kWidth);
    setMinimumHeight(kMinimumHeight);
    resize(kWidth, kHeight);

    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("cameraDialogTitle"));
    m_title->setProperty("textRole", QStringLiteral("dialogHeading"));
    m_close = new QToolButton(this);
    m_close->setObjectName(QStringLiteral("cameraDialogClose"));
    m_close->setIcon(uiIcon("close", colors::kSecondaryText));
    m_close->setFixedSize(32, 32);
    m_close->setCursor(Qt::PointingHandCursor);
    auto* header = new QHBoxLayout;
    header->addWidget(m_title, 1, Qt::AlignTop);
    header->addWidget(m_close, 0, Qt::AlignTop);

    m_search = new QLineEdit(this);
    m_search->setObjectName(QStringLiteral("cameraSearch"));
    m_searchIcon =
        m_search->addAction(uiIcon("search", colors::kSecondaryText), QLineEdit::LeadingPosition);
    m_clearSearch = m_search->addAction(uiIcon("close", colors::kSecondaryText, 14),
                                        QLineEdit::TrailingPosition);
    m_clearSearch->setObjectName(QStringLiteral("cameraSearchClear"));

    m_brands = new QListWidget(this);
    m_brands->setObjectName(QStringLiteral("cameraBrands"));
    m_brands->setSelectionMode(QAbstractItemView::SingleSelection);

    m_strip = new QFrame(this);
    m_strip->setObjectName(QStringLiteral("cameraSelectionStrip"));
    auto* check = new QLabel(m_strip);
    check->setPixmap(svgIcon(QStringLiteral(":/assets/icons/ui/check.svg"), 16, colors::kAccent));
    m_stripText = new QLabel(m_strip);
    m_stripText->setObjectName(QStringLiteral("cameraSelectionText"));
    auto* stripLayout = new QHBoxLayout(m_strip);
    stripLayout->setContentsMargins(12, 8, 12, 8);
    stripLayout->addWidget(check);
    stripLayout->addWidget(m_stripText, 1);

    m_grid = new CameraGrid(this);
    m_grid->setObjectName(QStringLiteral("cameraGrid"));
    auto* cells = new CameraCellDelegate(m_grid);
    m_grid->setItemDelegate(cells);
    // What the grid's place says when it has nothing to show, with a way out of a search
    // that found nothing.
    auto* emptyPane = new QWidget(this);
    m_empty = new QLabel(emptyPane);
    m_empty->setObjectName(QStringLiteral("cameraGridEmpty"));
    m_empty->setAlignment(Qt::AlignCenter);
    m_empty->setWordWrap(true);
    m_empty->setProperty("textRole", QStringLiteral("subtitle"));
    m_emptyClear = new QPushButton(emptyPane);
    m_emptyClear->setObjectName(QStringLiteral("cameraEmptyClearSearch"));
    m_emptyClear->setProperty("controlStyle", QStringLiteral("compact"));
    m_emptyClear->setCursor(Qt::PointingHandCursor);
    auto* emptyLayout = new QVBoxLayout(emptyPane);
    emptyLayout->addStretch();
    emptyLayout->addWidget(m_empty);
    emptyLayout->addWidget(m_emptyClear, 0, Qt::AlignHCenter);
    emptyLayout->addStretch();
    m_pane = new QStackedWidget(this);
    m_pane->addWidget(m_grid);
    m_pane->addWidget(emptyPane);
    auto* right = new QVBoxLayout;
    right->setSpacing(8);
    right->addWidget(m_strip);
    right->addWidget(m_pane, 1);
    auto* panes = new QHBoxLayout;
    panes->setSpacing(12);
    panes->addWidget(m_brands, 1);
    panes->addLayout(right, 2);

    m_cancel = new QPushButton(this);
    m_cancel->setObjectName(QStringLiteral("cameraDialogCancel"));
    m_cancel->setProperty("controlStyle", QStringLiteral("text"));
    m_cancel->setCursor(Qt::PointingHandCursor);
    m_confirm = new QPushButton(this);
    m_confirm->setObjectName(QStringLiteral("cameraDialogConfirm"));
    AppButtons::primary(m_confirm);
    auto* footer = new QHBoxLayout;
    footer->addStretch();
    footer->addWidget(m_cancel);
    footer->addWidget(m_confirm);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 20);
    layout->setSpacing(14);
    layout->addLayout(header);
    layout->addWidget(m_search);
    layout->addLayout(panes, 1);
    layout->addLayout(footer);

    connect(m_close, &QToolButton::clicked, this, &CameraSelectionDialog::close);
    connect(m_cancel, &QPushButton::clicked, this, &CameraSelectionDialog::close);
    connect(m_confirm, &QPushButton::clicked, this, &CameraSelectionDialog::confirm);
    connect(m_search, &QLineEdit::textEdited, this, &CameraSelectionDialog::searchTyped);
    connect(m_clearSearch, &QAction::triggered, this, &CameraSelectionDialog::clearSearch);
    connect(m_emptyClear, &QPushButton::clicked, this, &CameraSelectionDialog::clearSearch);
    connect(m_brands, &QListWidget::currentRowChanged, this, &CameraSelectionDialog::brandChosen);
    // A click on the brand already chosen chooses it again, which clears the model.
    connect(m_brands, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { brandChosen(m_brands->row(item)); });
    connect(m_grid, &QListWidget::currentRowChanged, this, &CameraSelectionDialog::cellChosen);
    connect(cells, &CameraCellDelegate::heartClicked, this,
            [this](const QModelIndex& index) { heartClicked(index.row()); });
    connect(&cameras, &CameraChoice::favoritesChanged, this, &CameraSelectionDialog::render);
    // Enter on a focused button presses that button; anywhere else it confirms.
    m_cancel->setAutoDefault(true);
    m_confirm->setAutoDefault(true);
    // Typing anywhere in the dialog searches.
    for (QWidget* widget : {static_cast<QWidget*>(m_search), static_cast<QWidget*>(m_brands),
                            static_cast<QWidget*>(m_grid), static_cast<QWidget*>(m_cancel),
                            static_cast<QWidget*>(m_confirm), static_cast<QWidget*>(m_close)})
        widget->installEventFilter(this);
    // The heart of the current model, from the keyboard.
    auto* toggleFavorite = new QShortcut(shortcut_keys::toggleFavorite(), this);
    toggleFavorite->setContext(Qt::WidgetWithChildrenShortcut);
    connect(toggleFavorite, &QShortcut::activated, this, [this] {
        if (m_pane->currentWidget() == m_grid && m_grid->currentRow() >= 0)
            heartClicked(m_grid->currentRow());
    });
    setTabOrder(m_search, m_brands);
    setTabOrder(m_brands, m_grid);
    setTabOrder(m_grid, m_cancel);
    setTabOrder(m_cancel, m_confirm);
    setTabOrder(m_confirm, m_close);
}

QSize CameraSelectionDialog::sizeHint() const
{
    return {kWidth, kHeight};
}

void CameraSelectionDialog::confirm()
{
    if (!m_cameras.selection().canConfirm())
        return;
    m_cameras.confirmSelection();
    close();
}

void CameraSelectionDialog::close()
{
    if (auto* overlay = qobject_cast<DimmedOverlay*>(parentWidget()))
        overlay->close();
}

void CameraSelectionDialog::retranslate()
{
    const AppLocalizations& l10n = AppLocalizations::of(this);
    const std::optional<FileModel>& file = m_cameras.selection().file;
    m_title->setText(file ? l10n.cameraDialogTitleForFile(file->name())
                          : l10n.cameraDialogTitleAllFiles());
    setAccessibleName(m_title->text());
    m_close->setAccessibleName(l10n.bannerClose());
    m_close->setToolTip(l10n.bannerClose());
    m_search->setPlaceholderText(l10n.searchBrandOrModel());
    m_search->setAccessibleName(l10n.searchBrandOrModel());
    m_clearSearch->setText(l10n.clearSearch());
    m_clearSearch->setToolTip(l10n.clearSearch());
    m_emptyClear->setText(l10n.clearSearch());
    // The line edit shows its actions as buttons of its own, which a screen reader finds
    // unnamed unless told.
    for (const auto& [action, name] : {std::pair{m_searchIcon, l10n.searchBrandOrModel()},
                                       std::pair{m_clearSearch, l10n.clearSearch()}}) {
        for (QObject* shown : action->associatedObjects()) {
            if (auto* button = qobject_cast<QWidget*>(shown))
                button->setAccessibleName(name);
        }
    }
    m_brands->setAccessibleName(l10n.brandsList());
    m_grid->setAccessibleName(l10n.modelsList());
    m_cancel->setText(l10n.cancel());
    m_confirm->setText(l10n.confirmSelection());
}

void CameraSelectionDialog::render()
{
    m_rendering = true;
    retranslate();
    const AppLocalizations& l10n = AppLocalizations::of(this);
    // The box shows the search the lists follow, also when the dialog opens again.
    if (m_search->text() != m_cameras.searchQuery())
        m_search->setText(m_cameras.searchQuery());
    m_clearSearch->setVisible(m_cameras.isSearching());
    renderBrands();
    renderGrid();
    const CameraSelection& selection = m_cameras.selection();
    const bool chosen = selection.canConfirm();
    m_strip->setVisible(chosen);
    m_stripText->setText(l10n.selectedCamera(selection.brand, selection.model));
    m_confirm->setEnabled(chosen);
    m_rendering = false;
}

void CameraSelectionDialog::renderBrands()
{
    const AppLocalizations& l10n = AppLocalizations::of(this);
    using Pane = CameraChoice::Pane;
    // The recent cameras (once there are any) and the favourites, then the brands.
    QList<std::pair<Pane, QString>> rows;
    if (!m_cameras.recentCameras().isEmpty())
        rows.append({Pane::recent, l10n.recentCameras()});
    rows.append({Pane::favorites, l10n.favorites()});
    for (const auto& entry : m_cameras.brandTable())
        rows.append({Pane::brand, entry.brand});
    bool same = m_brands->count() == rows.size();
    for (int i = 0; same && i < rows.size(); ++i)
        same = m_brands->item(i)->data(paneRole).toInt() == int(rows.at(i).first);
    if (!same) {
        m_brands->clear();
        for (const auto& [pane, text] : rows) {
            auto* item = new QListWidgetItem(text, m_brands);
            item->setData(paneRole, int(pane));
            if (pane == Pane::favorites)
                item->setIcon(uiIcon("heart", colors::kFavorite));
            else if (pane == Pane::recent)
                item->setIcon(uiIcon("clock", colors::kSecondaryText));
        }
    }
    int current = -1;
    for (int i = 0; i < rows.size(); ++i) {
        m_brands->item(i)->setText(rows.at(i).second);
        const Pane pane = rows.at(i).first;
        const bool isCurrent =
            pane == m_cameras.pane() &&
            (pane != Pane::brand || rows.at(i).second == m_cameras.selection().brand);
        if (isCurrent && current < 0)
            current = i;
    }
    m_brands->setCurrentRow(current);
    if (current < 0)
        m_brands->clearSelection();
}

void CameraSelectionDialog::renderGrid()
{
    const AppLocalizations& l10n = AppLocalizations::of(this);
    const CameraSelection& selection = m_cameras.selection();
    using Pane = CameraChoice::Pane;
    // The favourites and the recent cameras are named with their brands.
    const bool favorites = m_cameras.pane() != Pane::brand;
    QList<std::pair<QString, QString>> cameras; // brand, model
    if (favorites) {
        const QStringList& entries = m_cameras.pane() == Pane::recent ? m_cameras.recentCameras()
                                                                      : m_cameras.favoriteModels();
        for (const QString& entry : entries)
            cameras << FavoritesService::splitEntry(entry);
    } else if (!selection.brand.isEmpty()) {
        for (const QString& model : m_cameras.modelsOfSelectedBrand())
            cameras.append({selection.brand, model});
    }
    const int scrolled = m_grid->verticalScrollBar()->value();
    m_grid->clear();
    int current = -1;
    for (const auto& [brand, model] : cameras) {
        const bool favorite = m_cameras.isFavorite(brand, model);
        const bool selected = selection.model == model && (!favorites || selection.brand == brand);
        auto* item = new QListWidgetItem(
            favorites ? FavoritesService::entryFor(brand, model) : model, m_grid);
        item->setData(brandRole, brand);
        item->setData(modelRole, model);
        item->setData(CameraCellDelegate::selectedRole, selected);
        item->setData(CameraCellDelegate::favoriteRole, favorite);
        item->setData(Qt::AccessibleDescriptionRole,
                      favorite ? l10n.inFavorites() : l10n.notInFavorites());
        const QString keys = shortcut_keys::text(shortcut_keys::toggleFavorite());
        item->setData(Qt::ToolTipRole, favorite ? l10n.removeFromFavoritesWithKey(keys)
                                                : l10n.addToFavoritesWithKey(keys));
        if (selected)
            current = m_grid->count() - 1;
    }
    m_grid->setCurrentRow(current);
    m_grid->verticalScrollBar()->setValue(scrolled);
    const bool nothingFound =
        !favorites && m_cameras.isSearching() && m_cameras.brandTable().isEmpty();
    m_emptyClear->setVisible(nothingFound);
    if (!cameras.isEmpty()) {
        m_pane->setCurrentWidget(m_grid);
    } else if (nothingFound) {
        m_empty->setText(l10n.noCameraMatches(m_cameras.searchQuery()));
        m_pane->setCurrentIndex(1);
    } else {
        m_empty->setText(favorites ? l10n.noFavoriteCameras() : l10n.selectBrandFirst());
        m_pane->setCurrentIndex(favorites || selection.brand.isEmpty() ? 1 : 0);
    }
}

void CameraSelectionDialog::brandChosen(int row)
{
    if (m_rendering || row < 0)
        return;
    const QListWidgetItem* item = m_brands->item(row);
    switch (CameraChoice::Pane(item->data(paneRole).toInt())) {
    case CameraChoice::Pane::recent:
        m_cameras.showRecent();
        break;
    case CameraChoice::Pane::favorites:
        m_cameras.showFavorites();
        break;
    case CameraChoice::Pane::brand:
        m_cameras.selectBrand(item->text());
        break;
    }
    render();
}

void CameraSelectionDialog::cellChosen(int row)
{
    if (m_rendering || row < 0)
        return;
    const QListWidgetItem* item = m_grid->item(row);
    if (m_cameras.pane() != CameraChoice::Pane::brand)
        m_cameras.selectEntry(FavoritesService::entryFor(item->data(brandRole).toString(),
                                                         item->data(modelRole).toString()));
    else
        m_cameras.selectModel(item->data(modelRole).toString());
    render();
    m_grid->setFocus();
}

void CameraSelectionDialog::heartClicked(int row)
{
    const QListWidgetItem* item = m_grid->item(row);
    if (!item)
        return;
    // The grid is drawn again when the favourites have changed.
    m_cameras.toggleFavorite(item->data(brandRole).toString(), item->data(modelRole).toString());
}

void CameraSelectionDialog::clearSearch()
{
    m_cameras.clearSearch();
    render();
    m_search->setFocus();
}

void CameraSelectionDialog::searchTyped(const QString& text)
{
    m_cameras.search(text);
    render();
}

void CameraSelectionDialog::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        confirm();
        return;
    case Qt::Key_Escape:
        close();
        return;
    default:
        QFrame::keyPressEvent(event);
    }
}

bool CameraSelectionDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Down from the search box into the results, Up from their first row back.
        if (watched == m_search && key->key() == Qt::Key_Down) {
            QListWidget* results = m_pane->currentWidget() == m_grid && m_grid->count() > 0
                                       ? static_cast<QListWidget*>(m_grid)
                                       : m_brands;
            results->setFocus(Qt::TabFocusReason);
            if (results->currentRow() < 0 && results->count() > 0)
                results->setCurrentRow(0);
            return true;
        }
        if (watched == m_grid && key->key() == Qt::Key_Up && m_grid->currentRow() < kColumns) {
            m_search->setFocus(Qt::BacktabFocusReason);
            return true;
        }
        if (watched == m_search)
            return QFrame::eventFilter(watched, event);
        const bool printable = !key->text().isEmpty() && key->text().at(0).isPrint() &&
                               !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) &&
                               key->key() != Qt::Key_Space;
        if (printable) {
            m_search->setFocus();
            m_search->insert(key->text());
            searchTyped(m_search->text());
            return true;
        }
    }
    return QFrame::eventFilter(watched, event);
}

} // namespace velto
