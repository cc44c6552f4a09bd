/*
 * Turns a store document into UTF-8 text and reuses the kept text of elements under the root.
 * StoreSerializer::write first looks at the root: if it holds anything but elements, pugixml saves
 * the whole document. Otherwise pugixml prints the nodes around the root, the root's own tags are
 * put together by hand, and each element's text comes from the map or is printed into it. Both
 * ways must give the same bytes, so indentation, flags and escaping have to change together.
 */
#include "storeserializer.h"

#include <cstring>

namespace tovrel::store {

namespace {

constexpr const char *indent = "  ";
constexpr unsigned textFormat = pugi::format_indent;

// Appends what pugixml writes to a string.
class StringWriter : public pugi::xml_writer
{
public:
    explicit StringWriter(std::string &out)
        : m_out(out)
    {}
    // Appends, because pugixml may hand over one node's text in several pieces.
    void write(const void *data, size_t size) override
    {
        m_out.append(static_cast<const char *>(data), size);
    }

private:
    std::string &m_out;
};

// Bytes an attribute value cannot hold as they are (the terminating zero included, so a scan stops there).
struct Specials
{
    // Indexed by unsigned byte value. Bytes from 128 up stay false, so UTF-8 sequences are copied
    // unchanged.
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

// Copies each run of plain bytes in one go, then handles the special byte that ended it. For a&b
// it appends a, then the entity for the ampersand, then b, and returns at the terminating zero.
void appendEscaped(std::string &out, const char *value)
{
    for (;;) {
        const char *run = value;
        while (!specials.byte[static_cast<unsigned char>(*value)])
            ++value;
        out.append(run, std::size_t(value - run));
        const unsigned char c = static_cast<unsigned char>(*value++);
        switch (c) {
        case 0:
            return;
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default: { // a control character, as a two-digit character reference
            // Only 1 to 31 get here, so two digits are enough: a tab (9) is written with the
            // digits 09, a newline with 10. Written raw, either would be read back as a space
            // under XML's attribute rules.
            const char reference[] = {'&', '#', char('0' + c / 10), char('0' + c % 10), ';'};
            out.append(reference, sizeof reference);
        }
        }
    }
}

// Leaves the tag open, since the caller decides between the closing of an empty element and that
// of one with children.
void appendStartTag(std::string &out, pugi::xml_node element)
{
    out += '<';
    out += element.name();
    for (pugi::xml_attribute a = element.first_attribute(); a; a = a.next_attribute()) {
        out += ' ';
        out += a.name();
        out += "=\"";
        appendEscaped(out, a.value());
        out += '"';
    }
}

// Text, CDATA and the like right under the root change how pugixml indents its elements.
bool holdsElementsOnly(pugi::xml_node root)
{
    for (pugi::xml_node part = root.first_child(); part; part = part.next_sibling()) {
        if (part.type() != pugi::node_element)
            return false;
    }
    // A root without a name is left to pugixml too, which writes a placeholder name for it.
    return *root.name() != '\0';
}

void appendRoot(std::string &out, pugi::xml_node root, StoreSerializer::PartTexts &parts)
{
    appendStartTag(out, root);
    if (!root.first_child()) {
        out += " />\n";
        return;
    }
    out += ">\n";
    for (pugi::xml_node part = root.first_child(); part; part = part.next_sibling()) {
        // An element not seen before gets an empty entry here, and so is printed just like one
        // whose text was emptied.
        std::string &text = parts[part.internal_object()];
        if (text.empty()) {
            StringWriter writer(text);
            // Depth 1 puts the element's indentation into the kept text, so the pieces can be
            // joined without adding anything between them.
            part.print(writer, indent, textFormat, pugi::encoding_utf8, 1);
        }
        out += text;
    }
    out += "</";
    out += root.name();
    out += ">\n";
}

} // namespace

void StoreSerializer::write(const pugi::xml_document &document, PartTexts &parts, std::string &bytes)
{
    bytes.clear();
    StringWriter writer(bytes);
    const pugi::xml_node root = document.document_element();
    // This path neither reads nor fills the map.
    if (root && !holdsElementsOnly(root)) {
        document.save(writer, indent, textFormat, pugi::encoding_utf8);
        return;
    }
    // Like pugixml, a document read without a declaration is given the plainest one.
    if (document.first_child().type() != pugi::node_declaration)
        bytes += "<?xml version=\"1.0\"?>\n";
    for (pugi::xml_node node = document.first_child(); node; node = node.next_sibling()) {
        if (node == root)
            appendRoot(bytes, root, parts);
        else
            node.print(writer, indent, textFormat, pugi::encoding_utf8, 0);
    }
}

} // namespace tovrel::store
