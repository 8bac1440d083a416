// The camera search against the real catalogue: what people type, and what it must not
// find.

#include "camera/camera_database.h"
#include "camera/camera_search.h"

#include <gtest/gtest.h>

namespace velto {
namespace {

// "Brand display" of every camera a query finds, best first.
QStringList found(const QString& query)
{
    QStringList names;
    for (const camera_search::Match& match : camera_search::find(query))
        names << match.camera->brand + u' ' + match.camera->displayName;
    return names;
}

struct SearchCase {
    const char* query;
    // The first cameras found, in order; the rest may follow.
    QStringList first;
    // Cameras that must not be found.
    QStringList never = {};
};

TEST(CameraSearch, FindsWhatPeopleType)
{
    const SearchCase cases[] = {
        {"a7rv", {"Sony α7R V"}},
        {"a7r 5", {"Sony α7R V"}},
        {"A7R-V", {"Sony α7R V"}},
        {"α7r v", {"Sony α7R V"}},
        {"ilce-7rm5", {"Sony α7R V"}},
        {"ILCE_7RM5", {"Sony α7R V"}},
        {"sony a7 iv", {"Sony α7 IV"}},
        {"a7",
         {"Sony α7R V", "Sony α7 IV", "Sony α7R IV", "Sony α7S III", "Sony α7C", "Sony α7R III"},
         {"Canon EOS R5", "Canon EOS R6 Mark II", "Panasonic G97"}},
        {"xt5", {"Fujifilm X-T5", "Fujifilm X-T50"}},
        {"z6 iii", {"Nikon Z6 III"}, {"Nikon Z6 II"}},
        {"z63", {"Nikon Z6 III"}, {"Nikon Z6 II"}},
        {"z6", {"Nikon Z6 III", "Nikon Z6 II"}},
        {" z6", {"Nikon Z6 III", "Nikon Z6 II"}},
        {"r5 ii", {"Canon EOS R5 Mark II"}, {"Canon EOS R5", "Canon EOS R50"}},
        {"r5 mark ii", {"Canon EOS R5 Mark II"}},
        {"r5m2", {"Canon EOS R5 Mark II"}},
        {"r5 2", {"Canon EOS R5 Mark II"}},
        {"gr3x", {"Ricoh GR IIIx", "Ricoh GR IIIx HDF"}, {"Ricoh GR III"}},
        {"gr iii", {"Ricoh GR III", "Ricoh GR IIIx", "Ricoh GR III HDF"}, {"Ricoh GR IV"}},
        {"em1 mark 3", {"Olympus E-M1 Mark III"}},
        {"e-m1markiii", {"Olympus E-M1 Mark III"}},
        {"om1 ii", {"Olympus OM-1 Mark II"}},
        {"s5m2", {"Panasonic DC-S5 II"}},
        {"x100 vi", {"Fujifilm X100VI"}},
        {"LEICA", {"Leica M8"}},
        {"sig", {"Sigma BF", "Sigma fp", "Sigma fp L"}},
    };
    for (const SearchCase& test : cases) {
        SCOPED_TRACE(test.query);
        const QStringList names = found(QString::fromUtf8(test.query));
        EXPECT_EQ(names.mid(0, test.first.size()), test.first) << names.join(", ").toStdString();
        for (const QString& never : test.never)
            EXPECT_FALSE(names.contains(never)) << never.toStdString();
    }
}

TEST(CameraSearch, RanksExactThenPrefixThenTheRest)
{
    const QList<camera_search::Match> matches = camera_search::find("x-t5");
    ASSERT_GE(matches.size(), 2);
    EXPECT_EQ(matches.at(0).camera->displayName, "X-T5");
    EXPECT_EQ(matches.at(0).rank, camera_search::Rank::exact);
    EXPECT_EQ(matches.at(1).camera->displayName, "X-T50");
    EXPECT_EQ(matches.at(1).rank, camera_search::Rank::prefix);

    // A brand keeps all its cameras, in catalogue order, and the list groups them.
    const QList<CameraDatabase::BrandEntry> sony = CameraDatabase::filterBrands("sony");
    ASSERT_EQ(sony.size(), 1);
    EXPECT_EQ(sony.first().models, CameraDatabase::modelsOf("Sony"));
    // Nothing to match, nothing found; blank is no search at all.
    EXPECT_TRUE(camera_search::find("zzz").isEmpty());
    EXPECT_TRUE(CameraDatabase::filterBrands("zzz").isEmpty());
    EXPECT_EQ(CameraDatabase::filterBrands("  ").size(), CameraDatabase::brandModels().size());
}

} // namespace
} // namespace velto
