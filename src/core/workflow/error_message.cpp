#include "workflow/error_message.h"

namespace velto {

void ErrorMessage::set(std::optional<QString> text)
{
    m_text = std::move(text);
    emit changed();
}

} // namespace velto
