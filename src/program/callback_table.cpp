/*
 * Fills the game library's table, pairing each slot named here with one of the program's
 * callbacks. What is stored is the address of a static Call that SGuardedCallback makes for that
 * pair, with the callback's own result and parameters, so a callback whose signature does not
 * match its slot fails to compile.
 */
#include "program/callback_table.h"

#include "app/callbacks/callbacks.h"

// NOLINTNEXTLINE(cppcoreguidelines-macro-usage): the slot's name is also its text
#define SLOT(slot, callback) table.slot = SGuardedCallback<callback, #slot>::Call

// Slots that are not named here keep whatever the caller's table held.
void FillCallbackTable(SGameCallbacks& table)
{
    // The text made from the slot, here "getEngineSettings", is what ReportCallbackFailure
    // receives. After a caught exception the library gets an empty Result, such as null for a
    // pointer.
    SLOT(getEngineSettings, CbGetEngineSettings);
    SLOT(getClientConnect, CbGetClientConnect);
    SLOT(storeHuntResults, CbStoreHuntResults);
    SLOT(addScreenshotLayout, CbAddScreenshotLayout);
    SLOT(showLayout, CbShowLayout);
    SLOT(setInputCapture, CbSetInputCapture);
    SLOT(sendMousePosition, CbSendMousePosition);
    SLOT(executeCommand, CbExecuteCommand);
    SLOT(renderFrame, CbRenderFrame);
    SLOT(sendMousePosition2, CbSendMousePosition2);
    SLOT(getListedSoundBuffer, CbGetListedSoundBuffer);
    SLOT(getSoundBuffer, CbGetSoundBuffer);
    SLOT(setMapName, CbSetMapName);
    SLOT(consolePrint, CbConsolePrint);
    SLOT(renderWorld, CbRenderWorld);
    SLOT(journal, CbJournal);
    SLOT(setViewModel, CbSetViewModel);
    SLOT(showTextureLayout, CbShowTextureLayout);
    SLOT(registerWindow, CbRegisterWindow);
    SLOT(unregisterWindow, CbUnregisterWindow);
    SLOT(updateGameList, CbUpdateGameList);
    SLOT(findHunterObject, CbFindHunterObject);
    SLOT(getJoinAddress, CbGetJoinAddress);
    SLOT(getSoftwareRendering, CbGetSoftwareRendering);
    SLOT(addTrophies, CbAddTrophies);
    SLOT(getMachineId, CbGetMachineId);
    SLOT(sendStartPosition, CbSendStartPosition);
    SLOT(getCatalogResource, CbGetCatalogResource);
    SLOT(releaseCatalogResource, CbReleaseCatalogResource);
    SLOT(getInputObject, CbGetInputObject);
    SLOT(getLastMouseEvent, CbGetLastMouseEvent);
    SLOT(getMouseState, CbGetMouseState);
    SLOT(setMouseMode, CbSetMouseMode);
}

#undef SLOT
