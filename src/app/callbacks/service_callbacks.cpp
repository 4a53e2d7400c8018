// The callbacks for the display, sounds, the catalog and the console.
#include "app/callbacks/callbacks.h"
#include "app/dialogs/command_dialog.h"
#include "app/graphics/graphics.h"
#include "app/hub/application.h"
#include "app/hub/game_objects.h"
#include "app/messages/message_handler.h"
#include "audio/manager/sound.h"
#include "core/resources/catalog.h"
#include "core/settings/config_data.h"

bool CbRenderFrame()
{
    Hub().GetGraphics().RenderFrame();
    return true;
}

bool CbRenderWorld()
{
    Hub().GetGraphics().RenderWorld();
    return true;
}

bool CbRegisterWindow(SResource* resource)
{
    if (resource)
        Hub().GetGraphics().RegisterWindow(resource);
    // Tells whether a resource was given, not how the registration went.
    return resource != nullptr;
}

bool CbUnregisterWindow(SResource* resource)
{
    if (resource)
        Hub().GetGraphics().UnregisterWindow(resource);
    return resource != nullptr;
}

int CbGetSoftwareRendering()
{
    return Hub().GetConfig().graphics.gfx_software;
}

SDXSoundBuffer* CbGetListedSoundBuffer(int number, bool in3D)
{
    return Hub().GetSound().AcquireGameBufferByIndex(number, in3D);
}

SDXSoundBuffer* CbGetSoundBuffer(const char* fileName, bool in3D)
{
    // A null name is looked up as empty text.
    return Hub().GetSound().AcquireGameBuffer(TextOrEmpty(fileName), in3D);
}

SResource* CbGetCatalogResource(const char* name, SResourceKind kind)
{
    const std::string_view text = TextOrEmpty(name);
    // The name has two parts, divided at the first colon: "a:b:c" asks for "b:c" in "a". Without a
    // colon there is nothing to look up, and the answer is null.
    const size_t colon = text.find(':');
    SCatalog* catalog = Hub().GetCatalog();
    if (!catalog || colon == std::string_view::npos)
        return nullptr;
    return catalog->GetResource(kind, text.substr(0, colon), text.substr(colon + 1));
}

bool CbReleaseCatalogResource(SResource* resource)
{
    // Gives back what CbGetCatalogResource handed out, and is false while there is no catalog.
    return Hub().GetCatalog() && Hub().GetCatalog()->ReleaseResource(resource);
}

bool CbExecuteCommand(const char* line)
{
    if (line)
        Hub().ExecuteLine(line);
    // True means that a line was given and passed on. It says nothing about whether the command
    // worked.
    return line != nullptr;
}

// Before the screens start there is no console to show the text.
bool CbConsolePrint(const char* text)
{
    SCommandDialog* console = Hub().GetMsgHandler().GetConsole();
    // Queued for the console rather than added to its output here.
    if (text && console)
        console->QueueOutput(text);
    return text && console;
}

const char* CbGetMachineId()
{
    // WritePlayer also sends this text to the library, as "TraceID".
    return Hub().GetApplication().GetMachineId();
}
