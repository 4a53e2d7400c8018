// Turns a particle system into draw items.
#pragma once

struct SObjectCollector;

// False when the description lacks its texture or its particles, or is of no known sub-kind.
bool CollectParticles(const SObjectCollector& collector);
