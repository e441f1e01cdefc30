#pragma once

#include <QDomElement>

namespace YVGUI {

/// The attribute \a attributeName of \a element if that is a \a tagName element, else a null text.
inline QString GetElementAttribute(const QDomElement& element, const QString& tagName, const QString& attributeName)
{
    return element.tagName() == tagName ? element.attribute(attributeName) : QString();
}

} // namespace YVGUI
