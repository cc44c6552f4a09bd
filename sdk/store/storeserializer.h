#pragma once

#include <pugixml.hpp>
#include <string>
#include <unordered_map>

namespace tovrel::store {

// Writes a store document as text: the same bytes pugixml writes with two-space indentation for the whole
// document. A change usually touches one profile of ten, so the text of every element under the root is kept
// between saves and only the elements whose text was dropped (because they changed) are written again.
class StoreSerializer
{
public:
    // The text of each element under the root, keyed by the element's node. An empty text means "write it
    // again". Whoever changes an element must empty its text; whoever adds, removes or replaces elements
    // under the root must clear the whole map, since pugixml reuses the memory of removed nodes.
    using PartTexts = std::unordered_map<const void *, std::string>;

    // Replaces `bytes` by the document's text (reusing the string's memory, so a large store needs no new
    // allocation). A root holding text or anything else besides elements (a hand-edited file) changes how
    // pugixml indents the elements under it, so such a document is written whole.
    static void write(const pugi::xml_document &document, PartTexts &parts, std::string &bytes);
};

} // namespace tovrel::store
