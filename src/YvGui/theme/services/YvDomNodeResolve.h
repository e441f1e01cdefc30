#pragma once

#include <YvGui/Export.h>

#include <QDomDocument>
#include <QDomElement>

namespace YVGUI {

/// A cursor on one element of an XML document. Copies share the document.
///
/// A search that finds nothing returns an empty cursor, on which every operation fails harmlessly,
/// so calls can be chained. Indices and counts see elements only.
class YVGUI_EXPORT YvDomNodeResolve
{
public:
    YvDomNodeResolve() = default;

    /// Parses the file at \a path and moves to its root; to no element if the file is malformed.
    bool LoadXML(const QString& path);
    /// Parses \a content and moves to its root, even if it is malformed and only partly read.
    bool LoadContent(const QByteArray& content);
    /// Appends the XML declaration and a root element to the document, and moves to that root.
    bool CreateRootNode(const QString& rootTag);

    /// Writes the whole document; false if any of it did not reach the file.
    bool SaveXML(const QString& path);
    QByteArray SaveAsByteArray() const;

    /// Appends a child element.
    YvDomNodeResolve CreateChildNode(const QString& tag);
    /// The first descendant named \a tag, at any depth.
    YvDomNodeResolve FindChildByNodeName(const QString& tag) const;
    YvDomNodeResolve GetChild(int index) const;
    int GetChildNodeCount() const;
    bool RemoveChildNode(int index);

    QString GetNodeName() const;
    /// The element's first text, or an empty one.
    QString GetNodeValue() const;
    /// Sets \a out to the element's first text; false if it has none.
    bool GetNodeValue(QString& out) const;
    /// Replaces the element's first text, or appends one.
    bool SetNodeValue(const QString& text);

    QString GetAttribute(const QString& name, const QString& defaultValue = {}) const;
    bool SetAttribute(const QString& name, const QString& value);

private:
    YvDomNodeResolve CursorOn(const QDomElement& element) const;

    QDomElement m_element;
    QDomDocument m_document;
};

} // namespace YVGUI
