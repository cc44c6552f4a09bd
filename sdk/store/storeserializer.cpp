#include "storeserializer.h"

#include <algorithm>
#include <cstring>

namespace tovrel::store {

namespace {

// Bytes an attribute value cannot hold as they are (the terminating zero included, so a scan stops there).
struct Specials
{
    bool byte[256] = {};
    constexpr Specials()
    {
        for (int c = 0; c < 32; ++c)
            byte[c] = true;
        byte[static_cast<unsigned char>('&')] = true;
        byte[static_cast<unsigned char>('<')] = true;
        byte[static_cast<unsigned char>('"')] = true;
    }
};
constexpr Specials specials;

// Appends to a string through a raw cursor. The string keeps its length from the last save and is cut to
// what was written at the end, so a save of the same size neither grows nor zero-fills it.
class Output
{
public:
    explicit Output(std::string &bytes)
        : m_bytes(bytes)
        , m_next(bytes.empty() ? nullptr : &bytes[0])
        , m_end(m_next + bytes.size())
    {}

    void put(const char *text, std::size_t size)
    {
        std::memcpy(reserve(size), text, size);
        m_next += size;
    }
    template <std::size_t N>
    void put(const char (&text)[N])
    {
        put(text, N - 1);
    }
    void putText(const char *text) { put(text, std::strlen(text)); }
    // Room for `size` bytes at the cursor, then how many of them were written.
    char *reserve(std::size_t size)
    {
        if (std::size_t(m_end - m_next) < size)
            grow(size);
        return m_next;
    }
    void advance(std::size_t size) { m_next += size; }
    void indent(int depth)
    {
        for (int i = 0; i < depth; ++i)
            put("  ");
    }
    void finish() { m_bytes.resize(std::size_t(m_next - m_bytes.data())); }

private:
    void grow(std::size_t size)
    {
        const std::size_t used = m_bytes.empty() ? 0 : std::size_t(m_next - m_bytes.data());
        m_bytes.resize(std::max({m_bytes.size() * 2, used + size, std::size_t(65536)}));
        m_next = &m_bytes[used];
        m_end = m_bytes.data() + m_bytes.size();
    }

    std::string &m_bytes;
    char *m_next;
    char *m_end;
};

// Writes the value from its first byte that cannot stand as it is.
void writeEscaped(Output &out, const char *value)
{
    for (;;) {
        const char *run = value;
        while (!specials.byte[static_cast<unsigned char>(*value)])
            ++value;
        out.put(run, std::size_t(value - run));
        const unsigned char c = static_cast<unsigned char>(*value++);
        switch (c) {
        case 0:
            return;
        case '&':
            out.put("&amp;");
            break;
        case '<':
            out.put("&lt;");
            break;
        case '"':
            out.put("&quot;");
            break;
        default: { // a control character, as a two-digit character reference
            const char reference[] = {'&', '#', char('0' + c / 10), char('0' + c % 10), ';'};
            out.put(reference, sizeof reference);
        }
        }
    }
}

void writeAttributes(Output &out, pugi::xml_node node)
{
    for (pugi::xml_attribute a = node.first_attribute(); a; a = a.next_attribute()) {
        const char *name = a.name();
        const char *value = a.value();
        const std::size_t nameSize = std::strlen(name);
        std::size_t plain = 0;
        while (!specials.byte[static_cast<unsigned char>(value[plain])])
            ++plain;
        // Most values need no escaping: the attribute is then copied in one piece.
        char *next = out.reserve(nameSize + plain + 4);
        *next++ = ' ';
        std::memcpy(next, name, nameSize);
        next += nameSize;
        *next++ = '=';
        *next++ = '"';
        std::memcpy(next, value, plain);
        out.advance(nameSize + plain + 3);
        if (value[plain])
            writeEscaped(out, value + plain);
        out.put("\"");
    }
}

bool writeNode(Output &out, pugi::xml_node node, int depth)
{
    const bool declaration = node.type() == pugi::node_declaration;
    const char *name = node.name();
    if ((!declaration && node.type() != pugi::node_element) || !*name)
        return false;
    out.indent(depth);
    if (declaration)
        out.put("<?");
    else
        out.put("<");
    out.putText(name);
    writeAttributes(out, node);
    if (declaration) {
        out.put("?>\n");
        return true;
    }
    pugi::xml_node child = node.first_child();
    if (!child) {
        out.put(" />\n");
        return true;
    }
    out.put(">\n");
    for (; child; child = child.next_sibling()) {
        if (!writeNode(out, child, depth + 1))
            return false;
    }
    out.indent(depth);
    out.put("</");
    out.putText(name);
    out.put(">\n");
    return true;
}

bool writePart(pugi::xml_node part, std::string &text)
{
    Output out(text);
    if (!writeNode(out, part, 1)) {
        text.clear();
        return false;
    }
    out.finish();
    return true;
}

bool writeRoot(Output &out, pugi::xml_node root, StoreSerializer::PartTexts &parts)
{
    out.putText("<");
    out.putText(root.name());
    writeAttributes(out, root);
    if (!root.first_child()) {
        out.put(" />\n");
        return true;
    }
    out.put(">\n");
    for (pugi::xml_node part = root.first_child(); part; part = part.next_sibling()) {
        std::string &text = parts[part.internal_object()];
        if (text.empty() && !writePart(part, text))
            return false;
        out.put(text.data(), text.size());
    }
    out.put("</");
    out.putText(root.name());
    out.put(">\n");
    return true;
}

} // namespace

bool StoreSerializer::write(const pugi::xml_document &document, PartTexts &parts, std::string &bytes)
{
    Output out(bytes);
    // Like pugixml, a document read without a declaration is given the plainest one.
    if (document.first_child().type() != pugi::node_declaration)
        out.put("<?xml version=\"1.0\"?>\n");
    const pugi::xml_node root = document.document_element();
    for (pugi::xml_node node = document.first_child(); node; node = node.next_sibling()) {
        const bool written =
            node == root && *root.name() ? writeRoot(out, root, parts) : writeNode(out, node, 0);
        if (!written)
            return false;
    }
    out.finish();
    return true;
}

} // namespace tovrel::store
