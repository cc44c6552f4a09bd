/*
 * Loads the keyboard models and bootloader ids from a JSON file and answers lookups by id or USB
 * ids. locate() picks the path, fromFile() parses it and copies each valid row into a ModelInfo,
 * and instance() keeps one such table for the whole program. Bad rows are dropped one by one,
 * while a file without a model list gives an empty table. Lookups scan in file order, so the first
 * matching row wins.
 */
#include "models/modeltable.h"

#include "hid/sdklog.h"
#include "tovrelbuildpaths.h"
#include "tovreldatafolder.h"

#include <algorithm>
#include <cjson/cJSON.h>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>

namespace tovrel::sdk {

namespace {

// A missing key, a value of another type or a null object all give an empty string, so callers
// need no checks of their own.
std::string text(const cJSON *object, const char *name)
{
    const cJSON *item = cJSON_GetObjectItemCaseSensitive(object, name);
    return cJSON_IsString(item) ? std::string(item->valuestring) : std::string();
}

int number(const cJSON *object, const char *name)
{
    const cJSON *item = cJSON_GetObjectItemCaseSensitive(object, name);
    return cJSON_IsNumber(item) ? item->valueint : 0;
}

// parseUsbId() leaves value alone when it fails, so an absent or malformed id reads as 0.
uint16_t usbId(const cJSON *object, const char *name)
{
    uint16_t value = 0;
    parseUsbId(text(object, name), &value);
    return value;
}

// On false the model may be partly filled; fromFile() then discards it.
bool readModel(const cJSON *row, ModelInfo *model)
{
    model->id = text(row, "id");
    model->name = text(row, "name");
    model->deviceName = text(row, "deviceName");
    model->deviceKind = text(row, "deviceKind");
    if (model->deviceKind.empty())
        model->deviceKind = "keyboard";
    if (model->id.empty() || !parseUsbId(text(row, "vid"), &model->vendorId) ||
        !parseUsbId(text(row, "pid"), &model->productId))
        return false;
    model->receiverProductId = usbId(row, "receiverPid");
    // The list may be absent, in which case the loop does not run, but one malformed entry rejects
    // the whole row. A malformed receiverPid, by contrast, only reads as no receiver.
    const cJSON *gamePadIds = cJSON_GetObjectItemCaseSensitive(row, "gamePadPids");
    const cJSON *id = nullptr;
    cJSON_ArrayForEach(id, gamePadIds)
    {
        uint16_t value = 0;
        if (!cJSON_IsString(id) || !parseUsbId(id->valuestring, &value))
            return false;
        model->gamePadProductIds.push_back(value);
    }
    model->layoutNumber = number(row, "layoutNumber");
    model->pictureWidth = number(row, "pictureWidth");
    model->pictureHeight = number(row, "pictureHeight");
    // Without an identity object this is null and the six fields below stay empty; the row is
    // still accepted.
    const cJSON *identity = cJSON_GetObjectItemCaseSensitive(row, "identity");
    model->chipFamily = text(identity, "chipFamily");
    model->chipNumber = text(identity, "chipNumber");
    model->deviceClass = text(identity, "deviceClass");
    model->customer = text(identity, "customer");
    model->firmwareVersion = text(identity, "version");
    model->firmwareBuild = text(identity, "build");
    return true;
}

} // namespace

std::vector<uint16_t> ModelInfo::productIds() const
{
    std::vector<uint16_t> ids{productId};
    for (const uint16_t id : gamePadProductIds) {
        // The list may repeat the model's own product id: productId 0x0001 with modes 0x0001 and
        // 0x0002 gives just those two ids, with productId first.
        if (std::find(ids.begin(), ids.end(), id) == ids.end())
            ids.push_back(id);
    }
    if (receiverProductId)
        ids.push_back(receiverProductId);
    return ids;
}

bool parseUsbId(const std::string &text, uint16_t *value)
{
    std::string digits = text;
    if (digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X'))
        digits = digits.substr(2);
    // Four hex digits are the most that fit 16 bits, so "12345" is refused rather than cut short.
    if (digits.empty() || digits.size() > 4)
        return false;
    char *end = nullptr;
    const unsigned long parsed = std::strtoul(digits.c_str(), &end, 16);
    // Parsing stops at the first character that is not a hex digit: "12g4" leaves end at the g and
    // is refused.
    if (*end != '\0')
        return false;
    *value = static_cast<uint16_t>(parsed);
    return true;
}

// The first source that applies wins, and whether its file exists is not checked here; fromFile()
// reports one it cannot read.
std::string ModelTable::locate()
{
    if (const char *chosen = std::getenv("TOVREL_MODELS_FILE"); chosen && *chosen && runsFromBuildTree())
        return chosen;
    if (const std::string data = programDataFolder(); !data.empty())
        return data + "/models/models.json";
    return TOVREL_MODELS_SOURCE;
}

const ModelTable &ModelTable::instance()
{
    // Built on the first call, safely even when threads race for it, and kept until the program
    // ends. Later changes to the environment variable have no effect, and pointers from its
    // lookups stay valid.
    static const ModelTable table = fromFile(locate());
    return table;
}

ModelTable ModelTable::fromFile(const std::string &path)
{
    ModelTable table;
    table.m_path = path;
    std::ifstream in(path, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    if (!in) {
        logLine("cannot read the model table %s", path.c_str());
        return table;
    }
    // A parse failure leaves root null, which the lookup below turns into a missing model list, so
    // it needs no check of its own. The row pointers belong to root and must not outlive it.
    std::unique_ptr<cJSON, decltype(&cJSON_Delete)> root(cJSON_Parse(content.str().c_str()), cJSON_Delete);
    const cJSON *models = cJSON_GetObjectItemCaseSensitive(root.get(), "models");
    if (!cJSON_IsArray(models)) {
        logLine("the model table %s is malformed: no model list", path.c_str());
        return table;
    }
    const cJSON *row = nullptr;
    cJSON_ArrayForEach(row, models)
    {
        ModelInfo model;
        if (readModel(row, &model))
            table.m_models.push_back(model);
        else
            logLine("the model table %s has a row without id, vid or pid, or with a malformed game-pad pid; skipped", path.c_str());
    }
    // Reached only when the model list is an array; a missing bootloader list adds nothing, and a
    // malformed pair is skipped without a log line.
    const cJSON *bootloaders = cJSON_GetObjectItemCaseSensitive(root.get(), "bootloaders");
    cJSON_ArrayForEach(row, bootloaders)
    {
        UsbIdPair pair;
        if (parseUsbId(text(row, "vid"), &pair.vendorId) && parseUsbId(text(row, "pid"), &pair.productId))
            table.m_bootloaders.push_back(pair);
    }
    return table;
}

// The pointer leads into m_models, so it is valid only as long as this table is.
const ModelInfo *ModelTable::findById(const std::string &id) const
{
    for (const ModelInfo &model : m_models) {
        if (model.id == id)
            return &model;
    }
    return nullptr;
}

const ModelInfo *ModelTable::findByUsbId(uint16_t vendorId, uint16_t productId) const
{
    for (const ModelInfo &model : m_models) {
        // Compared first because productIds() builds a new vector for each model it is asked of.
        if (model.vendorId != vendorId)
            continue;
        const std::vector<uint16_t> ids = model.productIds();
        if (std::find(ids.begin(), ids.end(), productId) != ids.end())
            return &model;
    }
    return nullptr;
}

bool ModelTable::isBootloader(uint16_t vendorId, uint16_t productId) const
{
    for (const UsbIdPair &pair : m_bootloaders) {
        if (pair.vendorId == vendorId && pair.productId == productId)
            return true;
    }
    return false;
}

} // namespace tovrel::sdk
