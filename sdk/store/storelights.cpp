// Light configurations of a profile: one record per light target and effect, the effect in use per
// target, and the light synchronisation status.

#include "storeaccess.h"
#include "storerecords.h"
#include "tovrelxml.h"

using namespace tovrel::store;
using Change = StoreCache::Change;
using N = StoreNodes;

namespace {

// A new profile shows Wave until an effect is chosen (its default light records are Wave).
constexpr int defaultEffect = 2;

// A negative ledType matches any effect, so the first record of the target wins; the lightInUse
// records, one per target, are looked up this way. A record without a target attribute reads as -1
// and so cannot match a target of 0 or more. A null profile has no children and yields a null
// node.
pugi::xml_node findLight(pugi::xml_node profile, const char *element, int hidType, int ledType)
{
    for (pugi::xml_node l = profile.child(element); l; l = l.next_sibling(element)) {
        if (N::number(l, "target", -1) == hidType && (ledType < 0 || N::number(l, "effect", -1) == ledType))
            return l;
    }
    return {};
}

// The target and effect attributes are the key that findLight searches by, and they come from the
// arguments, not from info. writeLight stores info.hidType and info.ledType under attribute names
// of their own, so it does not overwrite the key.
void storeLight(pugi::xml_node node, int hidType, int ledType, const colorInfoData &info)
{
    N::set(node, "target", hidType);
    N::set(node, "effect", ledType);
    StoreRecords::writeLight(node, info);
}

int effectInUse(pugi::xml_node profile, int hidType)
{
    const pugi::xml_node inUse = findLight(profile, N::lightInUse, hidType, -1);
    // Effect 2 is the answer both for a target without a lightInUse record and for a record that
    // lacks its effect attribute.
    return inUse ? N::number(inUse, "effect", defaultEffect) : defaultEffect;
}

} // namespace

bool CTovrelXML_IsProFileAlreadyHaveLightInfo(const char *path, const char *profileIndex, int hidType,
                                              int ledType)
{
    return StoreAccess::readProfile(path, profileIndex, [&](pugi::xml_node profile) {
        return bool(findLight(profile, N::light, hidType, ledType));
    });
}

bool CTovrelXML_AddProFileLightInfoItem(const char *path, const char *profileIndex, colorInfoData info)
{
    return StoreAccess::changeProfile(path, profileIndex, [&](pugi::xml_node profile) {
        pugi::xml_node light = findLight(profile, N::light, info.hidType, info.ledType);
        // A record that already has this target and effect is overwritten in place, so adding the
        // same pair twice still leaves one node.
        storeLight(light ? light : profile.append_child(N::light), info.hidType, info.ledType, info);
        return Change::Made;
    });
}

bool CTovrelXML_ModifyProFileLightInfoItem(const char *path, const char *profileIndex, int hidType,
                                           int ledType, colorInfoData info)
{
    return StoreAccess::changeProfile(path, profileIndex, [&](pugi::xml_node profile) {
        const pugi::xml_node light = findLight(profile, N::light, hidType, ledType);
        // A missing record is refused here rather than created, unlike in
        // CTovrelXML_AddProFileLightInfoItem.
        if (!light)
            return Change::Refused;
        storeLight(light, hidType, ledType, info);
        return Change::Made;
    });
}

bool CTovrelXML_ModifyProFileMouseLightUsingIndex(const char *path, const char *profileIndex, int hidType,
                                                  int ledType)
{
    return StoreAccess::changeProfile(path, profileIndex, [&](pugi::xml_node profile) {
        pugi::xml_node inUse = findLight(profile, N::lightInUse, hidType, -1);
        if (inUse && N::number(inUse, "effect") == ledType)
            return Change::None;
        // A new record needs its target at once: findLight matches on it, and without it the next
        // call would append another node for the same target.
        if (!inUse) {
            inUse = profile.append_child(N::lightInUse);
            N::set(inUse, "target", hidType);
        }
        N::set(inUse, "effect", ledType);
        return Change::Made;
    });
}

// Gives the chosen or default effect without checking that a light record exists for it.
int CTovrelXML_SelectProFileMouseLightTypeUsingIndex(const char *path, const char *profileIndex, int hidType)
{
    return StoreAccess::readProfile(path, profileIndex,
                                    [&](pugi::xml_node profile) { return effectInUse(profile, hidType); });
}

bool CTovrelXML_SelectProfileColorDataInfo(const char *path, const char *profileIndex, int hidType,
                                           int ledType, colorInfoData *info)
{
    if (!StoreChecks::present(__func__, {info}))
        return false;
    return StoreAccess::readProfile(path, profileIndex, [&](pugi::xml_node profile) {
        const pugi::xml_node light = findLight(profile, N::light, hidType, ledType);
        // Without a matching record *info keeps what the caller had in it, and the result is
        // false.
        if (light)
            *info = StoreRecords::readLight(light);
        return bool(light);
    });
}

int CTovrelXML_SelectProFileLightTypeRuningStatus(const char *path, const char *profileIndex, int hidType)
{
    return StoreAccess::readProfile(path, profileIndex, [&](pugi::xml_node profile) {
        const int effect = effectInUse(profile, hidType);
        // An effect in use without a light record of its own gives -1. For example, a profile with
        // no lightInUse record and a light record for effect 1 only resolves to effect 2, finds no
        // record for it and returns -1.
        return findLight(profile, N::light, hidType, effect) ? effect : -1;
    });
}

int CTovrelXML_SelectProFileLightSynchronizeStatus(const char *path, const char *profileIndex)
{
    return StoreAccess::readProfile(path, profileIndex, [](pugi::xml_node profile) {
        // A missing element gives a null node, whose status then reads as the fallback 0.
        return N::number(profile.child(N::lightSynchronize), "status", 0);
    });
}

bool CTovrelXML_ModifyProFileLightSynchronizeStatus(const char *path, const char *profileIndex, int status)
{
    return StoreAccess::changeProfile(path, profileIndex, [&](pugi::xml_node profile) {
        N::set(N::ensure(profile, N::lightSynchronize), "status", status);
        return Change::Made;
    });
}
