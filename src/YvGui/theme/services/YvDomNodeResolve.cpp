/*
 * Reads, builds and saves an XML tree through cursors, each of which pairs the document with one
 * of its elements. Loading a document or creating a root puts the cursor on the root element; the
 * child functions return further cursors. QDom handles share their nodes, so a change made through
 * one cursor shows in the others on that tree. A search without a result gives a null cursor, on
 * which reads return empty values or defaults and the setters return false.
 */
#include <YvGui/theme/services/YvDomNodeResolve.h>

#include <QFile>
#include <QTextStream>

namespace YVGUI {

namespace {

QDomText FirstText(const QDomElement& element)
{
    QDomNode node = element.firstChild();
    while (!node.isNull() && !node.isText())
        node = node.nextSibling();
    return node.toText();
}

} // namespace

bool YvDomNodeResolve::LoadXML(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened leaves the tree and the cursor as they were.
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;

    const bool parsed = LoadContent(file.readAll());
    // A failed parse may leave the elements read before the error, and the cursor would stand on
    // their root.
    if (!parsed)
        m_element.clear();
    return parsed;
}

bool YvDomNodeResolve::LoadContent(const QByteArray& content)
{
    const bool parsed = m_document.setContent(content);
    m_element = m_document.documentElement();
    return parsed;
}

bool YvDomNodeResolve::CreateRootNode(const QString& rootTag)
{
    // Created first: a null document only comes into being with its first node.
    const QDomNode declaration = m_document.createProcessingInstruction(
        QStringLiteral("xml"), QStringLiteral("version=\"1.0\" encoding=\"UTF-8\""));
    m_document.appendChild(declaration);
    m_element = m_document.createElement(rootTag);
    m_document.appendChild(m_element);
    return true;
}

bool YvDomNodeResolve::SaveXML(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;

    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    m_document.save(stream, 0, QDomNode::EncodingFromDocument);
    // The text waits first in the stream's buffer and then in the file's. Both are flushed here so
    // that a write error shows in the result.
    stream.flush();
    return stream.status() == QTextStream::Ok && file.flush();
}

QByteArray YvDomNodeResolve::SaveAsByteArray() const
{
    return m_document.toByteArray(1);
}

YvDomNodeResolve YvDomNodeResolve::CreateChildNode(const QString& tag)
{
    // A chain of calls on a null cursor thus stays null and adds nothing.
    if (m_element.isNull())
        return *this;
    return CursorOn(m_element.appendChild(m_document.createElement(tag)).toElement());
}

YvDomNodeResolve YvDomNodeResolve::FindChildByNodeName(const QString& tag) const
{
    // Searches all levels below the element in document order, so a deeper match that comes
    // earlier wins over a direct child.
    return m_element.hasChildNodes() ? CursorOn(m_element.elementsByTagName(tag).item(0).toElement())
                                     : YvDomNodeResolve();
}

YvDomNodeResolve YvDomNodeResolve::GetChild(int index) const
{
    // Counts elements only: among the children text, a, comment, b, index 1 is b. A negative
    // index, or one past the end, gives a null cursor.
    QDomElement child = index < 0 ? QDomElement() : m_element.firstChildElement();
    for (int i = 0; i < index && !child.isNull(); ++i)
        child = child.nextSiblingElement();
    return CursorOn(child);
}

int YvDomNodeResolve::GetChildNodeCount() const
{
    int count = 0;
    for (QDomElement child = m_element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        ++count;
    return count;
}

bool YvDomNodeResolve::RemoveChildNode(int index)
{
    const QDomElement child = GetChild(index).m_element;
    // Later children move down by one, so a loop that removes several should run from the highest
    // index.
    return !child.isNull() && !m_element.removeChild(child).isNull();
}

QString YvDomNodeResolve::GetNodeName() const
{
    return m_element.nodeName();
}

QString YvDomNodeResolve::GetNodeValue() const
{
    return FirstText(m_element).data();
}

bool YvDomNodeResolve::GetNodeValue(QString& out) const
{
    // Tells a missing text from an empty one, which the other overload cannot; \a out keeps its
    // value if there is none.
    const QDomText text = FirstText(m_element);
    if (!text.isNull())
        out = text.data();
    return !text.isNull();
}

bool YvDomNodeResolve::SetNodeValue(const QString& text)
{
    if (m_element.isNull())
        return false;

    // Replaces the first text child only; child elements and further texts stay. The handle shares
    // its node with the tree, so setData() changes the document itself.
    if (QDomText existing = FirstText(m_element); !existing.isNull())
        existing.setData(text);
    else
        m_element.appendChild(m_document.createTextNode(text));
    return true;
}

QString YvDomNodeResolve::GetAttribute(const QString& name, const QString& defaultValue) const
{
    return m_element.attribute(name, defaultValue);
}

bool YvDomNodeResolve::SetAttribute(const QString& name, const QString& value)
{
    // Does nothing on a null element, which the result then reports.
    m_element.setAttribute(name, value);
    return !m_element.isNull();
}

YvDomNodeResolve YvDomNodeResolve::CursorOn(const QDomElement& element) const
{
    YvDomNodeResolve cursor;
    // The document goes along because new nodes are created through it. A null element leaves the
    // cursor without either.
    if (!element.isNull()) {
        cursor.m_element = element;
        cursor.m_document = m_document;
    }
    return cursor;
}

} // namespace YVGUI
