// The menus' figure of a hunter: a root actor and its children, built from a body definition. A person is
// a lower body that carries an upper one; a deer carries its two racks. A person's second child is hidden.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class SActor;
class SHunterInfo;
class SObjectDef;

// The menus show some bodies in a reduced form. Any other name stays as it is.
std::string GetCroppedModelName(std::string_view name);

// Both load only the models that differ, and answer whether the body's own did. The figure is as it was
// when its root's model cannot be loaded.
//
// The wearer, who may be null, learns whether he plays as a deer. A deer has his racks if he has any,
// and else the body's.
bool AssembleHunterModel(SActor* figure, const SObjectDef* body, SHunterInfo* wearer);
bool AssembleDeerModel(SActor* figure, const SObjectDef* body, const SHunterInfo* wearer);
// The files of the body's own models that those two load, where they are files: not a deer's racks.
std::vector<std::string> GetAssembledModelPaths(const SObjectDef& body);

// The same from the body's own models, standing at that speed.
void BuildWholeHunter(SActor& figure, const SObjectDef& body, float speed);
void BuildWholeDeer(SActor& figure, const SObjectDef& body, const SHunterInfo* wearer, float speed);

// One frame. A person stands, and now and then does something else; a deer chews.
void UpdateHunterIdlePose(SActor* figure, bool isDeer);
void UpdateDeerIdlePose(SActor* figure);
// For a roll from 0 to 99. Empty for most.
std::string_view GetIdleAnimation(int roll);
