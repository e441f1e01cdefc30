/*
 * Keeps the gallery's pages in one sorted list that fills itself. Each PageRegistration inserts
 * its page at its sorted place, by area and then by title, and Catalog and FindPage read the same
 * list.
 */
#include "Catalog.h"

#include "Page.h"

#include <algorithm>

namespace Gallery {

namespace {

struct Area
{
    const char* id;
    const char* title;
};

constexpr Area kAreas[] = {
    {"showcase", "Showcase"},     {"theme", "Theme"},     {"controls", "Controls"},       {"calendars", "Calendars"},
    {"timeaxis", "Time axes"},    {"dialogs", "Dialogs"}, {"views", "Views and pickers"}, {"tabs", "Tabs and pictures"},
    {"navigation", "Navigation"},
};

const Area* AreaOf(const PageInfo& page)
{
    // The area is the part of the id before the first slash: "tabs/bar" gives "tabs". An unknown
    // area ends the program.
    const QString id = page.id.section('/', 0, 0);
    const Area* area = std::find_if(std::begin(kAreas), std::end(kAreas), [&](const Area& a) { return id == a.id; });
    if (area == std::end(kAreas))
        qFatal("The page %s belongs to no area", qPrintable(page.id));
    return area;
}

bool ListedBefore(const PageInfo& a, const PageInfo& b)
{
    // Both pointers point into kAreas, so comparing them gives the order of that table.
    return std::make_pair(AreaOf(a), a.title) < std::make_pair(AreaOf(b), b.title);
}

std::vector<PageInfo>& Pages()
{
    // Created on first use, so registrations may run in whatever order static objects are built.
    static std::vector<PageInfo> pages;
    return pages;
}

} // namespace

QString PageInfo::AreaTitle() const
{
    return AreaOf(*this)->title;
}

PageRegistration::PageRegistration(const char* id, const char* title, const char* summary, void (*build)(Page&))
{
    const PageInfo page{id, title, summary, build};
    Pages().insert(std::upper_bound(Pages().begin(), Pages().end(), page, ListedBefore), page);
}

const std::vector<PageInfo>& Catalog()
{
    return Pages();
}

const PageInfo* FindPage(const QString& id)
{
    const auto page = std::find_if(Pages().begin(), Pages().end(), [&](const PageInfo& p) { return p.id == id; });
    return page == Pages().end() ? nullptr : &*page;
}

} // namespace Gallery
