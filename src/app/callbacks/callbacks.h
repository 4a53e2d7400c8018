// What the game library calls through its table; game_library.h says what each does. The screens call
// some of them too. Without a current hunter the set-up is that of a new one, and results are refused.
#pragma once

#include "app/library/game_library.h"

struct ActorDesc;

// The hunt's set-up and its results.
bool CbGetEngineSettings(SEngineSettings** settings);
bool CbSetMapName(const char* fileName);
bool CbGetClientConnect(SClientConnect** setUp);
bool CbStoreHuntResults(SClientConnect* results);
bool CbAddTrophies(const SObjectDefList* trophies);
SObjectDef* CbFindHunterObject(const char* name);
int CbJournal(SJournalOperation operation, void* data, int size);

// The screens.
bool CbAddScreenshotLayout(int width, int height, bool keepViewActors, const char* script, const char* folder);
bool CbShowLayout(SLayoutRequest request, int id);
bool CbShowTextureLayout(int textureId, bool show, const char* script);
bool CbSetViewModel(uint8_t mode, int index, const float* rectangle);
bool CbSendStartPosition();
bool CbSetMouseMode(int bits);
bool CbUpdateGameList(SGameSpyServerList* servers, int, int, int);
bool CbGetJoinAddress(int selector, char* buffer, int size);

// Input.
bool CbSetInputCapture(bool capture);
bool CbSendMousePosition();
bool CbSendMousePosition2();
SInputObj* CbGetInputObject();
bool CbGetLastMouseEvent(int* x, int* y);
int CbGetMouseState(int* x, int* y, int* dx, int* dy);

// The display, sounds, the catalog and the console.
bool CbRenderFrame();
bool CbRenderWorld();
bool CbRegisterWindow(SResource* resource);
bool CbUnregisterWindow(SResource* resource);
int CbGetSoftwareRendering();
SDXSoundBuffer* CbGetListedSoundBuffer(int number, bool in3D);
SDXSoundBuffer* CbGetSoundBuffer(const char* fileName, bool in3D);
SResource* CbGetCatalogResource(const char* name, SResourceKind kind);
bool CbReleaseCatalogResource(SResource* resource);
bool CbExecuteCommand(const char* line);
bool CbConsolePrint(const char* text);
const char* CbGetMachineId();

// Not in the table ---------------------------------------------------------------------------------

// The hunt's ActorEnumCallback: the one first-person model, and none in the third person.
ActorDesc* EnumViewModelCallback(int* cursor);
// The console's shot action outside a hunt.
bool GunCalibrationShot();
