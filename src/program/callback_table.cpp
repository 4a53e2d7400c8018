#include "program/callback_table.h"

#include "app/callbacks/callbacks.h"

void FillCallbackTable(SGameCallbacks& table)
{
    table.getEngineSettings = CbGetEngineSettings;
    table.getClientConnect = CbGetClientConnect;
    table.storeHuntResults = CbStoreHuntResults;
    table.addScreenshotLayout = CbAddScreenshotLayout;
    table.showLayout = CbShowLayout;
    table.setInputCapture = CbSetInputCapture;
    table.sendMousePosition = CbSendMousePosition;
    table.executeCommand = CbExecuteCommand;
    table.renderFrame = CbRenderFrame;
    table.sendMousePosition2 = CbSendMousePosition2;
    table.getListedSoundBuffer = CbGetListedSoundBuffer;
    table.getSoundBuffer = CbGetSoundBuffer;
    table.setMapName = CbSetMapName;
    table.consolePrint = CbConsolePrint;
    table.renderWorld = CbRenderWorld;
    table.journal = CbJournal;
    table.setViewModel = CbSetViewModel;
    table.showTextureLayout = CbShowTextureLayout;
    table.registerWindow = CbRegisterWindow;
    table.unregisterWindow = CbUnregisterWindow;
    table.updateGameList = CbUpdateGameList;
    table.findHunterObject = CbFindHunterObject;
    table.getJoinAddress = CbGetJoinAddress;
    table.getSoftwareRendering = CbGetSoftwareRendering;
    table.addTrophies = CbAddTrophies;
    table.getMachineId = CbGetMachineId;
    table.sendStartPosition = CbSendStartPosition;
    table.getCatalogResource = CbGetCatalogResource;
    table.releaseCatalogResource = CbReleaseCatalogResource;
    table.getInputObject = CbGetInputObject;
    table.getLastMouseEvent = CbGetLastMouseEvent;
    table.getMouseState = CbGetMouseState;
    table.setMouseMode = CbSetMouseMode;
}
