/*
 * Makes the scene supply `level63`, which OnCreate calls straight through.
 */
#include "game/levels/pack2/clock.h"

#include "engine/scene/schema.h"

void Clock::Describe(Schema<Clock>& schema) { schema.Required("level63", &Clock::level63); }
