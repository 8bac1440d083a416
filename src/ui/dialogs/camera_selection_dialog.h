#pragma once

#include <QFrame>

#include <optional>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QStackedWidget;
class QToolButton;

namespace velto {

class CameraChoice;

// The camera selection dialog of one opening: a 700 × 600 card (lower in a low window) over the
// dimmed window with the title, the search box, the brand list headed by "Favorites", the
// "Selected: …" strip, the grid of the brand's models or of the favourite cameras (three columns, a
// heart in each cell), "Cancel" and "Confirm Selection". Everything it shows comes from the camera
// choice and its selection; everything it does goes through them.
//
// Beyond the mouse: Escape closes without applying, Enter confirms when possible, typing
// goes to the search box (whose last search is selected at opening, so that typing
// replaces it), Down goes from it into the results and Up from their first row back, the arrow keys
// move through the brands and the models, Ctrl+D adds the current model to the favourites or takes
// it out, Tab reaches every control, and brands and models are named by themselves for a screen
// reader, each model saying whether it is a favourite.
class CameraSelectionDialog : public QFrame {
    Q_OBJECT

public:
    // Opens the dialog for one row (none: all files) over `window` (which must be inside a
    // localization scope) and returns at once; it deletes itself when closed.
    static CameraSelectionDialog* open(QWidget* window, CameraChoice& cameras,
                                       std::optional<int> fileIndex);

    QLineEdit* searchBox() const { return m_search; }
    QListWidget* brandList() const { return m_brands; }
    QListWidget* grid() const { return m_grid; }

    void confirm();
    void close();

    QSize sizeHint() const override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit CameraSelectionDialog(CameraChoice& cameras);

    void render();
    void renderBrands();
    void renderGrid();
    void retranslate();
    void brandChosen(int row);
    void cellChosen(int row);
    void heartClicked(int row);
    void searchTyped(const QString& text);
    void clearSearch();

    CameraChoice& m_cameras;
    QLabel* m_title;
    QToolButton* m_close;
    QLineEdit* m_search;
    QAction* m_searchIcon;
    QAction* m_clearSearch;
    QListWidget* m_brands;
    QFrame* m_strip;
    QLabel* m_stripText;
    QStackedWidget* m_pane;
    QListWidget* m_grid;
    QLabel* m_empty;
    QPushButton* m_emptyClear;
    QPushButton* m_cancel;
    QPushButton* m_confirm;
    bool m_rendering = false;
};

} // namespace velto
