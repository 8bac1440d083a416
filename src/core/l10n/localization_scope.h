#pragma once

#include "l10n/app_localizations.h"

#include <QObject>

#include <memory>

namespace velto {

// Holds the message set of the active language for every object below its parent, and
// tells them when the language changes so that they re-render their texts.
class LocalizationScope : public QObject {
    Q_OBJECT

public:
    LocalizationScope(std::unique_ptr<AppLocalizations> localizations, QObject* parent);

    // The scope that is a child of `context` or of its nearest ancestor that has one.
    // Throws std::logic_error when there is none.
    static LocalizationScope& of(const QObject* context);

    const AppLocalizations& localizations() const { return *m_localizations; }
    void setLocalizations(std::unique_ptr<AppLocalizations> localizations);

signals:
    void changed();

private:
    std::unique_ptr<AppLocalizations> m_localizations;
};

} // namespace velto
