#include "l10n/qt_translations.h"

#include "platform/logging.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace velto {

QtTranslations::~QtTranslations()
{
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator.get());
}

bool QtTranslations::apply(const AppLocale& locale)
{
    if (m_translator) {
        QCoreApplication::removeTranslator(m_translator.get());
        m_translator.reset();
    }
    QLocale::setDefault(QLocale(locale.toString()));
    if (locale.languageCode() != u"zh")
        return true;

    // Qt names its Chinese files by region: zh_TW holds the traditional script.
    const QString file = locale.scriptCode() == u"Hant" ? QStringLiteral("qtbase_zh_TW")
                                                        : QStringLiteral("qtbase_zh_CN");
    auto translator = std::make_unique<QTranslator>();
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!translator->load(file, folder)) {
        qCDebug(logApp).noquote()
            << QStringLiteral("Qt translation %1 not found in %2").arg(file, folder);
        return false;
    }
    QCoreApplication::installTranslator(translator.get());
    m_translator = std::move(translator);
    return true;
}

} // namespace velto
