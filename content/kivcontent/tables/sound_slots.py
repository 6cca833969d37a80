"""Sample slots (rows of data/sound.dat) that the definition tables name, taken from the sound catalogue by role."""
from kivcontent.audio.effects import SLOT
from kivcontent.tables import headers

# The slots the engine plays by number (src/audio/sample_slots.h) must hold the sounds it plays there.
ENGINE_ROLES = {"move": "menu_move", "confirm": "menu_confirm", "extraLife": "extra_life",
                "countdownBeep": "countdown_beep"}
for _name, _slot in headers.constants("audio/sample_slots.h", "audio.slot").items():
    if SLOT[ENGINE_ROLES[_name]] != _slot:
        raise ValueError("the engine plays slot %d as its %s sound, the catalogue has %s there"
                         % (_slot, _name, ENGINE_ROLES[_name]))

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
