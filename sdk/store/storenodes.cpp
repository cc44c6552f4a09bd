/*
 * Wraps pugixml so that the store reads, finds and edits nodes by element and attribute name.
 * Lookups on a null node give a null node, an empty text or the fallback, which lets callers chain
 * them and test the result once.
 */
#include "storenodes.h"

#include <cstring>

namespace tovrel::store {

pugi::xml_node StoreNodes::find(pugi::xml_node parent, const char *element, const char *attribute,
                                const std::string &value)
{
    for (pugi::xml_node child = parent.child(element); child; child = child.next_sibling(element)) {
        // A missing attribute compares as an empty text.
        if (std::strcmp(child.attribute(attribute).value(), value.c_str()) == 0)
            return child;
    }
    return {};
}

pugi::xml_node StoreNodes::findProfile(pugi::xml_node root, const std::string &index)
{
    return find(root, profile, "index", index);
}

pugi::xml_node StoreNodes::ensure(pugi::xml_node parent, const char *element)
{
    pugi::xml_node child = parent.child(element);
    return child ? child : parent.append_child(element);
}

void StoreNodes::removeAll(pugi::xml_node parent, const char *element)
{
    // The first child is fetched anew each time, as a removed node cannot be used to reach the
    // next one.
    while (pugi::xml_node child = parent.child(element))
        parent.remove_child(child);
}

std::size_t StoreNodes::count(pugi::xml_node parent, const char *element)
{
    std::size_t n = 0;
    for (pugi::xml_node child = parent.child(element); child; child = child.next_sibling(element))
        ++n;
    return n;
}

void StoreNodes::set(pugi::xml_node node, const char *attribute, const std::string &value)
{
    pugi::xml_attribute a = node.attribute(attribute);
    // Appending only when the attribute is missing keeps it from appearing twice on a node.
    if (!a)
        a = node.append_attribute(attribute);
    a.set_value(value.c_str());
}

void StoreNodes::set(pugi::xml_node node, const char *attribute, long long value)
{
    set(node, attribute, std::to_string(value));
}

std::string StoreNodes::text(pugi::xml_node node, const char *attribute)
{
    return node.attribute(attribute).value();
}

int StoreNodes::number(pugi::xml_node node, const char *attribute, int fallback)
{
    // The fallback stands in for a missing attribute; text that is not a number gives 0 instead.
    return node.attribute(attribute).as_int(fallback);
}

} // namespace tovrel::store
