#include "content/social_links.h"

#include "content/outside_addresses.h"

namespace velto {

const QList<SocialLink>& socialLinks()
{
    static const QList<SocialLink> links{
        {QStringLiteral("xiaohongshu"), addresses::kXiaohongshuProfile},
        {QStringLiteral("jike"), addresses::kJikeProfile},
        {QStringLiteral("twitter"), addresses::kTwitterProfile},
        {QStringLiteral("github"), addresses::kGitHubProfile},
        {QStringLiteral("blog"), addresses::kBlog},
    };
    return links;
}

QString platformLabel(const AppLocalizations& l10n, const QString& platform)
{
    if (platform == u"xiaohongshu")
        return l10n.platformXiaohongshu();
    if (platform == u"jike")
        return l10n.platformJike();
    if (platform == u"blog")
        return l10n.platformBlog();
    // Names that are the same in every language.
    if (platform == u"twitter")
        return QStringLiteral("Twitter");
    if (platform == u"github")
        return QStringLiteral("GitHub");
    return platform;
}

} // namespace velto
