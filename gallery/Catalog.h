#pragma once

#include <QString>

#include <vector>

namespace Gallery {

class Page;

struct PageInfo
{
    QString id;
    QString title;
    QString summary;
    void (*build)(Page&);

    /// The heading under which the page is listed.
    QString AreaTitle() const;
};

/// All pages, in the order in which they are listed.
const std::vector<PageInfo>& Catalog();

/// The page \a id, or null.
const PageInfo* FindPage(const QString& id);

} // namespace Gallery
