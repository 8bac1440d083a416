#pragma once

#include <QFrame>

class QHBoxLayout;
class QLabel;
class QVBoxLayout;

namespace velto {

// A dialog's rounded card over the dimmed window: an icon and a title above the content.
// Its width is fixed; its height follows the content (wrapped text included), and the
// overlay keeps it centred. A click on the dimmed area or Escape closes it like close().
class DialogCard : public QFrame {
    Q_OBJECT

public:
    // `icon` names a UI icon (":/assets/icons/ui/<icon>.svg"); empty: a title alone.
    DialogCard(const QString& icon, int width, QWidget* parent = nullptr);

    void setTitle(const QString& title);
    // A cross at the title's right that closes the card (named `name`).
    void addCloseButton(const QString& name);
    // Where the content goes, under the title.
    QVBoxLayout* content() const { return m_content; }

    // Shows the card over `window`, above whatever is shown there; returns at once.
    void openOver(QWidget* window);
    // Closes the card with its overlay; both are deleted afterwards.
    void close();

signals:
    // The dimmed area was clicked or Escape pressed, and the card closed.
    void dismissed();

protected:
    bool event(QEvent* event) override;

private:
    void fitContent();

    QLabel* m_title;
    QHBoxLayout* m_header;
    QVBoxLayout* m_content;
};

} // namespace velto
