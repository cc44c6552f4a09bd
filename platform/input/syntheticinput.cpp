/*
 * Hands out what the installed factory makes, or an X11SyntheticInput while none is set.
 */
#include "platform/input/syntheticinput.h"

#include "platform/input/x11syntheticinput.h"

namespace {

SyntheticInput::Factory &installedFactory()
{
    // Built on first use, so static initialisation order cannot matter.
    static SyntheticInput::Factory factory;
    return factory;
}

} // namespace

SyntheticInput::~SyntheticInput() = default;

std::unique_ptr<SyntheticInput> SyntheticInput::create()
{
    if (installedFactory())
        return installedFactory()();
    return std::make_unique<X11SyntheticInput>();
}

void SyntheticInput::setFactory(Factory factory)
{
    installedFactory() = std::move(factory);
}
