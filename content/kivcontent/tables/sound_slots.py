"""Sample slots (rows of data/sound.dat) that the definition tables name, taken from the sound catalogue by role."""
from kivcontent.audio.effects import SLOT

MAIN_GUN = SLOT["main_gun"]
SHIP_DESTROYED = SLOT["ship_destruction"]
LAUNCH = SLOT["shield_launch"]  # reflect shield, absorb attack, P.circle
WEAPON_SWITCH = SLOT["weapon_switch"]
SHIP_HIT = SLOT["ship_hit"]
ABSORB_READY = SLOT["absorb_ready"]
HOMING_SHOT = SLOT["homing_shot"]
BOSS_DEFEATED = SLOT["boss_defeated"]
# Bots, V.Cannon, S.Laser, Missiles, Implosion, Plasma S.
WEAPON_SHOTS = [SLOT[r] for r in ("bots_shot", "vcannon_shot", "slaser", "missiles_launch", "implosion",
                                  "plasma_shot")]
EXPLOSION_SMALL = SLOT["explosion_small"]
EXPLOSION_MEDIUM = SLOT["explosion_medium"]
ENEMY_HIT = SLOT["enemy_hit"]
ENEMY_SHOT = SLOT["enemy_shot"]
ENEMY_HEAVY_SHOT = SLOT["enemy_heavy_shot"]
EXPLOSION_LARGE = SLOT["explosion_large"]
ARMOUR_HIT = SLOT["armour_hit"]
BOSS_HIT = SLOT["boss_hit"]
WARNING_SIREN = SLOT["warning_siren"]
CHARGE_UP = SLOT["charge_up"]
