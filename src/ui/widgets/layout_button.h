#pragma once

#include <QLayout>
#include <QPushButton>

namespace velto {

// A push button whose content is a layout of its own (an icon, labels, an arrow): it is as
// large as that content, which QPushButton alone would measure by its own empty text.
class LayoutButton : public QPushButton {
public:
    using QPushButton::QPushButton;

    QSize sizeHint() const override
    {
        return layout() ? layout()->sizeHint() : QPushButton::sizeHint();
    }
    QSize minimumSizeHint() const override
    {
        return layout() ? layout()->minimumSize() : QPushButton::minimumSizeHint();
    }
};

} // namespace velto
