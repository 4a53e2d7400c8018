// Which of the items that come back from a hunt is which of those that went out. A name alone does not
// tell: scopes and ammunition of one name can be fitted to several weapons.
#pragma once

#include <vector>

class SObjectDef;
class SObjectDefList;

// For each item, its counterpart among `others` or null. Items on the same weapon are paired first, then
// those that only share their name, each with one of its own. An item left over shares that of its twin.
std::vector<SObjectDef*> PairItems(const SObjectDefList& items, const SObjectDefList& others);
