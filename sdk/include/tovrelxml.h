#pragma once

// The profile store of the device library: per-device profile files (one per key layer), the macro store,
// the advanced-key store, the SnapTap store and the trigger store, all XML files of our own format
// (sdk/store/FORMAT.md). Plain functions with C linkage; the first argument of every call but
// CTovrelXML_Init is the store file path, a NUL-terminated 8-bit text.
//
// Conventions of every call:
// - Indexes and key fields are decimal texts ("1", "42"); types, modes, slots, flags, times and ids are ints.
// - Names and free texts are UTF-8 and are kept byte for byte.
// - Records are plain fixed-width structures copied bitwise. A text field is NUL-terminated inside its
//   width; the store never reads or writes past a field, and cuts a longer stored text at a character
//   boundary when it fills a record.
// - Containers are created empty by the caller, filled (appended to) by the store and freed by the caller.
//   Event and trigger lists that the store takes go by value.
// - A bool result is true on success. Bad input (a null pointer, an index that is not a decimal number in
//   range, a text that does not fit its field) is refused with a log line on stderr and false; nothing is
//   written then.
// - Every call is safe from any thread; calls are serialised inside the store.

#include "tovrelrecords.h"

#include <cstdint>
#include <list>
#include <string>
#include <vector>

// One key's function in one profile. Readers preset keyIndex (and often type) with "-1"; a lookup that
// finds no record leaves the record untouched.
struct keyOperateInfo
{
    char keyIndex[16]; // key code in decimal
    char keyName[64];  // caption of the key, UTF-8
    char type[8];      // operate type in decimal
    char param1[8];
    char param2[8];
    char value[5120]; // code, "mask,code", UTF-8 text or program path
};


// One key of a custom light scheme.
struct customLightItemData
{
    char keyCode[16];  // decimal
    char codeName[64]; // caption, Latin-1
    int32_t indexX;    // row 0-5
    int32_t indexY;    // column 0-21
    int32_t colorR;
    int32_t colorG;
    int32_t colorB;
    int32_t transparentNum;
};

// One custom light scheme of a profile (without its keys).
struct customLightSchemeInfo
{
    char index[16];         // decimal
    char name[64];          // UTF-8
    char isUsing[16];       // "Using" or "UnUsing"
    int32_t usingFlagIndex; // slot 0 or 1 when in use, -1 otherwise
};

// One key's trigger settings on a magnetic-switch keyboard.
struct axisTriggerKeyData
{
    int32_t keyCode;
    int32_t row;
    int32_t column;
    int32_t selMode; // 0, 1, 12 or 13
    int32_t strengthNum_L;
    int32_t strengthNum_R;
    int32_t strengthNum_QuickTrigger_L;
    int32_t strengthNum_QuickTrigger_R;
};

// One event of a macro.
struct keyOrMouseEventItem
{
    char mark[64];           // pair number in decimal
    char delay[16];          // milliseconds before this event
    char type[16];           // "key" or "mouse"
    char keyCode[16];        // key code or mouse message number
    char codeName[64];       // UTF-8
    char operateExplain[64]; // "down" or "up"
};

// One advanced key (DKS, MT or TGL).
struct seniorKeyInfoItem
{
    int32_t id;
    char name[256];
    int32_t type; // 1 DKS, 2 MT, 3 TGL
    char key1[16];
    char key2[16];
    char key3[16];
    char key4[16];
    int32_t dksAction[16];
    int32_t stroke[4];
    int32_t holdDuration;
    int32_t tglKeySet;
};

// One SnapTap key pair.
struct snapTapNodeInfo
{
    int32_t id;
    char name[128];
    int32_t flag;
    int32_t mode;
    int32_t key1Code;
    char key1Name[64];
    int32_t key2Code;
    char key2Name[64];
};

// One profile of a profile file, as a fixed record.
struct profileNodeInfo
{
    char index[8];  // decimal
    char name[640]; // UTF-8
};

// The four key-lock switches of a profile, each "0" or "1".
struct profileFunctionInfo
{
    char altTab[8];
    char altF4[8];
    char shiftTab[8];
    char winKey[8];
};

// Sleep times of a profile, both in seconds as the keyboard reports them: whole minutes would round a
// keyboard's 330 s down to 300.
struct intoSleepTimeInfo
{
    int32_t lightSleepSeconds;
    int32_t keyboardSleepSeconds;
};

// One profile of a profile file, as listed.
struct profileNodeItem
{
    std::string index; // decimal
    std::string name;  // UTF-8
};

// One macro of the macro store, as listed.
struct macroNodeInfo
{
    std::string index; // decimal
    std::string name;  // UTF-8
};

static_assert(sizeof(keyOperateInfo) == 5224, "keyOperateInfo is 5224 bytes");
static_assert(sizeof(colorInfoData) == 56, "colorInfoData is 56 bytes");
static_assert(sizeof(customLightItemData) == 104, "customLightItemData is 104 bytes");
static_assert(sizeof(customLightSchemeInfo) == 100, "customLightSchemeInfo is 100 bytes");
static_assert(sizeof(axisTriggerKeyData) == 32, "axisTriggerKeyData is 32 bytes");
static_assert(sizeof(keyOrMouseEventItem) == 240, "keyOrMouseEventItem is 240 bytes");
static_assert(sizeof(seniorKeyInfoItem) == 416, "seniorKeyInfoItem is 416 bytes");
static_assert(sizeof(snapTapNodeInfo) == 276, "snapTapNodeInfo is 276 bytes");
static_assert(sizeof(profileNodeInfo) == 648, "profileNodeInfo is 648 bytes");
static_assert(sizeof(profileFunctionInfo) == 32, "profileFunctionInfo is 32 bytes");
static_assert(sizeof(intoSleepTimeInfo) == 8, "intoSleepTimeInfo is 8 bytes");

#define TOVREL_XML_API extern "C" __attribute__((visibility("default")))

// ---- Start-up --------------------------------------------------------------------------------------------

// Prepares the store; 0 = ready.
TOVREL_XML_API int CTovrelXML_Init();
// Why the calling thread's last store change could not be saved: the system's error number (ENOSPC for a
// full disk, for example); 0 when it was saved or failed for another reason (a refused change).
TOVREL_XML_API int CTovrelXML_GetLastWriteError();
// Why the store file cannot be read: the system's error number (EOVERFLOW for a file larger than any the
// program writes, EACCES, or the errno of a refusal of tovrel::sdk::DataFile). 0 when it is read, is not
// there, or is there but is no store of ours (which the next change keeps aside and replaces). Nothing is
// written to a file that cannot be read.
TOVREL_XML_API int CTovrelXML_GetReadError(const char *path);

// ---- Files and profiles ----------------------------------------------------------------------------------

// Creates an empty store file at the path (replacing whatever is there; a file that is not a store of ours
// is kept aside with a ".corrupt" suffix first).
TOVREL_XML_API bool CTovrelXML_CreateXMLFile(const char *path);
// The file's current profile index; -1 when it has none.
TOVREL_XML_API int CTovrelXML_GetCreateXMLFileProfileIndex(const char *path);
TOVREL_XML_API bool CTovrelXML_ModifyXMLFileProfileIndex(const char *path, int profileIndex);
// Adds an empty profile; false when the index is taken. `reserved` is 0.
TOVREL_XML_API bool CTovrelXML_CreateProFileXmlParentNode(const char *path, const char *profileIndex,
                                                          const char *name, int reserved);
// Removes the profile with everything it holds.
TOVREL_XML_API bool CTovrelXML_DeleteProFileSelectedNode(const char *path, const char *profileIndex);
TOVREL_XML_API bool CTovrelXML_IsExistenceSelectProfileNode(const char *path, const char *profileIndex);
// Appends one item per profile, in file order.
TOVREL_XML_API bool CTovrelXML_SelectProFileAllNodes(const char *path,
                                                     std::vector<profileNodeItem> *profiles);
TOVREL_XML_API bool CTovrelXML_SelectProfileNodeInfo(const char *path, const char *profileIndex,
                                                     profileNodeInfo *info);
// Renames the profile; an empty name is refused.
TOVREL_XML_API bool CTovrelXML_ModifyProfileNodeInfo(const char *path, const char *profileIndex,
                                                     const char *name);
// Writes the profile into an export file of its own (replacing the file's content). `mode` is 0.
TOVREL_XML_API bool CTovrelXML_ProFileExport(const char *path, const char *exportPath,
                                             const char *profileIndex, int mode);
// Adds the profile `sourceIndex` of an export (or profile) file as a new profile, numbered one above the
// highest profile of the store; records that fail the checks of the editors are left out with a log line.
// CTovrelXML_GetLastWriteError tells afterwards whether the store could not be written (0 when the file to
// import held nothing to take).
TOVREL_XML_API bool CTovrelXML_ProFileImport(const char *path, const char *importPath,
                                             const char *sourceIndex);

// ---- Key assignments -------------------------------------------------------------------------------------

// Fills the record with the key's function in the profile; false (record untouched) when it has none.
TOVREL_XML_API bool CTovrelXML_SelectProFileKeyOperateInfo(const char *path, const char *profileIndex,
                                                           const char *keyCode, keyOperateInfo *info);
// Removes the key's function; true also when it had none.
TOVREL_XML_API bool CTovrelXML_DeleteProFileMacroWithKeyInfoItem(const char *path, const char *profileIndex,
                                                                 const char *keyCode, const char *keyName);
// Stores the key's function (replacing one it had). A key name over 63 bytes and a Text value over
// 5119 bytes are cut at a character boundary; any other value over 5119 bytes, a non-numeric type or
// parameter and a Launch Application path that is empty or not absolute are refused.
TOVREL_XML_API bool CTovrelXML_AddProFileMacroWithKeyInfoItem(const char *path, const char *profileIndex,
                                                              const char *keyCode, const char *keyName,
                                                              const char *type, const char *param1,
                                                              const char *param2, const char *value);
// Appends the key codes (decimal) of the keys that have a function in the profile.
TOVREL_XML_API bool CTovrelXML_ProFileKeyInfoSelectAll(const char *path, const char *profileIndex,
                                                       std::list<std::string> *keyCodes);
// Number of keys of the profile whose function has that type and value.
TOVREL_XML_API int CTovrelXML_GetProFileValueNum(const char *path, const char *profileIndex, const char *type,
                                                 const char *value);
// Number of keys of the profile whose function has that type.
TOVREL_XML_API int CTovrelXML_GetProFileBindingEventKeysNum(const char *path, const char *profileIndex,
                                                            const char *type);
// Keeps a copy of a macro's events in the profile under `nodeName` ("Macro%1"), replacing an older copy.
TOVREL_XML_API bool CTovrelXML_AddProFileBindMacroItem(const char *path, const char *profileIndex,
                                                       std::list<keyOrMouseEventItem> events,
                                                       const char *macroIndex, const char *nodeName);
TOVREL_XML_API bool CTovrelXML_DeleteProFileBindMacroNode(const char *path, const char *profileIndex,
                                                          const char *macroIndex, const char *nodeName);
// Appends the profile's copy of the macro's events, in playing order. An empty `nodeName` means "Macro%1".
TOVREL_XML_API bool CTovrelXML_ProFileMacroWithKeyInfoSelectAll(const char *path, const char *profileIndex,
                                                                const char *macroIndex, const char *nodeName,
                                                                std::list<keyOrMouseEventItem> *events);

// ---- Lights ----------------------------------------------------------------------------------------------

TOVREL_XML_API bool CTovrelXML_IsProFileAlreadyHaveLightInfo(const char *path, const char *profileIndex,
                                                             int hidType, int ledType);
// Stores the record under its own hidType and ledType (replacing one stored there).
TOVREL_XML_API bool CTovrelXML_AddProFileLightInfoItem(const char *path, const char *profileIndex,
                                                       colorInfoData info);
// Replaces the record stored under (hidType, ledType); false when there is none.
TOVREL_XML_API bool CTovrelXML_ModifyProFileLightInfoItem(const char *path, const char *profileIndex,
                                                          int hidType, int ledType, colorInfoData info);
// Records the effect in use of a light target.
TOVREL_XML_API bool CTovrelXML_ModifyProFileMouseLightUsingIndex(const char *path, const char *profileIndex,
                                                                 int hidType, int ledType);
// The effect in use of a light target; 2 (Wave, the effect of a new profile) when none was recorded.
TOVREL_XML_API int CTovrelXML_SelectProFileMouseLightTypeUsingIndex(const char *path,
                                                                    const char *profileIndex, int hidType);
TOVREL_XML_API bool CTovrelXML_SelectProfileColorDataInfo(const char *path, const char *profileIndex,
                                                          int hidType, int ledType, colorInfoData *info);
// The effect in use of a light target when the profile holds its record; -1 otherwise.
TOVREL_XML_API int CTovrelXML_SelectProFileLightTypeRuningStatus(const char *path, const char *profileIndex,
                                                                 int hidType);
// The profile's light synchronisation status; 0 when none was recorded.
TOVREL_XML_API int CTovrelXML_SelectProFileLightSynchronizeStatus(const char *path, const char *profileIndex);
TOVREL_XML_API bool CTovrelXML_ModifyProFileLightSynchronizeStatus(const char *path, const char *profileIndex,
                                                                   int status);

// ---- Custom light schemes --------------------------------------------------------------------------------

// Adds a scheme (or updates name, status and slot of the scheme with that index, keeping its keys).
TOVREL_XML_API bool CTovrelXML_AddProFileCustomLightNode(const char *path, const char *profileIndex,
                                                         const char *schemeIndex, const char *name,
                                                         const char *status, int slot);
// Adds one key to a scheme (replacing the key at the same row and column); false when no such scheme.
TOVREL_XML_API bool CTovrelXML_AddProFileCustomLightDataInfo(const char *path, const char *profileIndex,
                                                             const char *schemeIndex,
                                                             customLightItemData item);
// Removes every key of a scheme; false when no such scheme.
TOVREL_XML_API bool CTovrelXML_ClearProFileCustomLightNode(const char *path, const char *profileIndex,
                                                           const char *schemeIndex);
TOVREL_XML_API bool CTovrelXML_ProFileCustomLightInfoSelectAll(const char *path, const char *profileIndex,
                                                               const char *schemeIndex,
                                                               std::list<customLightItemData> *items);
// Reads the keys of one scheme of a default scheme file (customLight / customLed / item).
TOVREL_XML_API bool CTovrelXML_XmlCustomLightInfoSelectAll(const char *path, const char *schemeIndex,
                                                           std::list<customLightItemData> *items);
TOVREL_XML_API bool CTovrelXML_SelectProFileCustomLightAllNodes(const char *path, const char *profileIndex,
                                                                std::list<customLightSchemeInfo> *schemes);
TOVREL_XML_API bool CTovrelXML_ModifyProFileCustomLightNodeName(const char *path, const char *profileIndex,
                                                                const char *schemeIndex, const char *name);
TOVREL_XML_API bool CTovrelXML_ModifyProFileCustomLightNodeUsingStatus(const char *path,
                                                                       const char *profileIndex,
                                                                       const char *schemeIndex,
                                                                       const char *status, int slot);
// The custom slot (0 or 1) whose table the keyboard shows with the custom effect: it changes on the keyboard
// (a light key) and with every upload of a table, and the keyboard does not tell it when asked. 0 when the
// profile holds none.
TOVREL_XML_API int CTovrelXML_SelectProFileCustomLightSlotShown(const char *path, const char *profileIndex);
// False for a slot other than 0 and 1, or a profile the file does not hold.
TOVREL_XML_API bool CTovrelXML_ModifyProFileCustomLightSlotShown(const char *path, const char *profileIndex,
                                                                 int slot);

// ---- Profile settings ------------------------------------------------------------------------------------

// Stores the four key-lock switches ("0" or "1"), replacing earlier ones.
TOVREL_XML_API bool CTovrelXML_AddProFileFunctionInfo(const char *path, const char *profileIndex,
                                                      const char *altTab, const char *altF4,
                                                      const char *shiftTab, const char *winKey);
// Overwrites the caller's preset texts with the stored ones; false (record untouched) when none.
TOVREL_XML_API bool CTovrelXML_GetProFileFunctionInfo(const char *path, const char *profileIndex,
                                                      profileFunctionInfo *info);
TOVREL_XML_API bool CTovrelXML_SetProFileIntoSleepTimeInfo(const char *path, const char *profileIndex,
                                                           int lightSleepSeconds, int keyboardSleepSeconds);
// Overwrites the caller's preset times with the stored ones; false (record untouched) when none.
TOVREL_XML_API bool CTovrelXML_GetProFileIntoSleepTimeInfo(const char *path, const char *profileIndex,
                                                           intoSleepTimeInfo *info);
// Removes the stored sleep times (true when the profile holds none afterwards).
TOVREL_XML_API bool CTovrelXML_DeleteProFileIntoSleepTimeInfo(const char *path, const char *profileIndex);

// ---- Macros ----------------------------------------------------------------------------------------------

// Appends every macro, ascending by index.
TOVREL_XML_API bool CTovrelXML_SelectMacroAllNodes(const char *path, std::vector<macroNodeInfo> *macros);
// Creates an empty macro; false when the index is taken.
TOVREL_XML_API bool CTovrelXML_CreateMacroXmlParentNode(const char *path, const char *macroIndex,
                                                        const char *name);
TOVREL_XML_API bool CTovrelXML_DeleteMacroNode(const char *path, const char *macroIndex);
// True when the macro exists and now has the (non-empty) name.
TOVREL_XML_API bool CTovrelXML_ModifyMacroNodeName(const char *path, const char *macroIndex,
                                                   const char *name);
// Appends the macro's events in playing order; false when there is no such macro.
TOVREL_XML_API bool CTovrelXML_SelectAllKeyOrMouseEvent(const char *path, const char *macroIndex,
                                                        std::list<keyOrMouseEventItem> *events);
// Appends the events after the macro's existing ones; false when there is no such macro.
TOVREL_XML_API bool CTovrelXML_AddKeyOrMouseEventItem(const char *path, std::list<keyOrMouseEventItem> events,
                                                      const char *macroIndex);
// Removes both events of the pair with that mark.
TOVREL_XML_API bool CTovrelXML_DeleteEventItem(const char *path, const char *macroIndex, const char *mark);
// Replaces the event (mark, which): which 0 is the pair's "down" event, 1 its "up" event.
TOVREL_XML_API bool CTovrelXML_UpdateEventItem(const char *path, const char *macroIndex, const char *mark,
                                               int which, keyOrMouseEventItem item);
// Moves the event (mark, which) one place: direction 1 towards the start, 0 towards the end.
TOVREL_XML_API bool CTovrelXML_MacroEventItemUpOrDownOperate(const char *path, const char *macroIndex,
                                                             const char *mark, int direction, int which);

// ---- Advanced keys ---------------------------------------------------------------------------------------

TOVREL_XML_API bool CTovrelXML_SeniorKey_CreateXMLFile(const char *path);
TOVREL_XML_API bool CTovrelXML_SeniorKey_CreateProFileXmlParentNode(const char *path);
// Appends every stored advanced key.
TOVREL_XML_API bool CTovrelXML_SeniorKey_SelectAllInfoItem(const char *path,
                                                           std::list<seniorKeyInfoItem> *items);
// Stores a new advanced key; false when its id is taken or not positive.
TOVREL_XML_API bool CTovrelXML_SeniorKey_AddInfoItem(const char *path, int type, seniorKeyInfoItem item);
// Replaces the advanced key with the record's id, whole; false when there is none.
TOVREL_XML_API bool CTovrelXML_SeniorKey_ModifyInfoItem(const char *path, int type, seniorKeyInfoItem item);
TOVREL_XML_API bool CTovrelXML_SeniorKey_DeleteInfoItem(const char *path, int type, int id);

// ---- SnapTap pairs ---------------------------------------------------------------------------------------

TOVREL_XML_API bool CTovrelXML_SnapTap_CreateXMLFile(const char *path);
// Appends every stored pair, ascending by id.
TOVREL_XML_API bool CTovrelXML_SnapTap_SelectAllNodes(const char *path, std::list<snapTapNodeInfo> *pairs);
// Stores a new pair; false when its id is taken or not positive.
TOVREL_XML_API bool CTovrelXML_SnapTap_CreateNode(const char *path, snapTapNodeInfo pair);
// Replaces the pair with the record's id; false when there is none.
TOVREL_XML_API bool CTovrelXML_SnapTap_ModifyNode(const char *path, snapTapNodeInfo pair);
TOVREL_XML_API bool CTovrelXML_SnapTap_DeleteNode(const char *path, int id);

// ---- Trigger data ----------------------------------------------------------------------------------------

// Creates the node of a profile (no change when it exists).
TOVREL_XML_API bool CTovrelXML_AxisTriggerData_CreateXmlParentNode(const char *path, const char *profileIndex,
                                                                   const char *name);
// Stores every record of the list under the profile's node (a record replaces the one of the same key
// code); the node is created when missing.
TOVREL_XML_API bool CTovrelXML_AxisTriggerData_AddDataInfoItem(const char *path,
                                                               std::list<axisTriggerKeyData> items,
                                                               const char *profileIndex);
// Removes every record of the profile's node; the node stays.
TOVREL_XML_API bool CTovrelXML_AxisTriggerData_CleanNode(const char *path, const char *profileIndex);
// Replaces the record of the key code (adds it when missing).
TOVREL_XML_API bool CTovrelXML_AxisTriggerData_ModifyNode(const char *path, const char *profileIndex,
                                                          axisTriggerKeyData item);
// Appends the node's records; false when the node does not exist.
TOVREL_XML_API bool CTovrelXML_AxisTriggerData_SelectAllKeysDataInfo(const char *path,
                                                                     const char *profileIndex,
                                                                     std::list<axisTriggerKeyData> *items);
