#include "cli_support.h"

#include "camera/camera_database.h"
#include "camera/favorites_service.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace velto::cli {
namespace {

int editDistance(const QString& a, const QString& b)
{
    std::vector<int> previous(b.size() + 1), current(b.size() + 1);
    for (qsizetype j = 0; j <= b.size(); ++j)
        previous[j] = int(j);
    for (qsizetype i = 1; i <= a.size(); ++i) {
        current[0] = int(i);
        for (qsizetype j = 1; j <= b.size(); ++j) {
            const int substitution = previous[j - 1] + (a.at(i - 1) == b.at(j - 1) ? 0 : 1);
            current[j] = std::min({previous[j] + 1, current[j - 1] + 1, substitution});
        }
        std::swap(previous, current);
    }
    return previous[b.size()];
}

} // namespace

void printOut(const QString& text)
{
    std::fputs(text.toUtf8().constData(), stdout);
    std::fflush(stdout);
}

void printError(const QString& text)
{
    std::fputs(text.toUtf8().constData(), stderr);
    std::fflush(stderr);
}

void printJson(const QJsonDocument& document)
{
    printOut(QString::fromUtf8(document.toJson(QJsonDocument::Indented)));
}

QStringList nearestCameras(const QString& text, int count)
{
    std::vector<std::pair<int, QString>> scored;
    const QString wanted = text.toLower();
    for (const auto& entry : CameraDatabase::brandModels()) {
        for (const QString& model : entry.models) {
            const QString name = FavoritesService::entryFor(entry.brand, model);
            scored.emplace_back(editDistance(wanted, name.toLower()), name);
        }
    }
    std::stable_sort(scored.begin(), scored.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    QStringList nearest;
    for (int i = 0; i < count && i < int(scored.size()); ++i)
        nearest << scored.at(i).second;
    return nearest;
}

TargetCamera parseCamera(const QString& text)
{
    const auto [brand, model] = FavoritesService::splitEntry(text);
    if (CameraDatabase::modelsOf(brand).contains(model))
        return {brand, model};
    throw UsageError(
        QStringLiteral("unknown camera \"%1\"; did you mean: %2? (see: velto-cli cameras)")
            .arg(text, nearestCameras(text).join(QStringLiteral(", ")))
            .toStdString());
}

} // namespace velto::cli
