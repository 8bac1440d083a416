#include "l10n/localization_scope.h"

#include <stdexcept>

namespace velto {

LocalizationScope::LocalizationScope(std::unique_ptr<AppLocalizations> localizations,
                                     QObject* parent)
    : QObject(parent), m_localizations(std::move(localizations))
{
    Q_ASSERT(m_localizations);
}

LocalizationScope& LocalizationScope::of(const QObject* context)
{
    for (const QObject* object = context; object; object = object->parent()) {
        if (auto* scope =
                object->findChild<LocalizationScope*>(QString(), Qt::FindDirectChildrenOnly))
            return *scope;
    }
    throw std::logic_error("No localization scope above this object");
}

void LocalizationScope::setLocalizations(std::unique_ptr<AppLocalizations> localizations)
{
    Q_ASSERT(localizations);
    m_localizations = std::move(localizations);
    emit changed();
}

} // namespace velto
