"""The nine ships. Each pose begins with the heading on which the ship crosses the screen."""

import numpy as np

from shipyard import CHINE, SLAB, STEEL, WINDOW, Ship, oval

IVORY, SLATE, GUNMETAL, NAVY = "e2dccc", "93a7bf", "707c94", "3a64a8"
EMBER, AMBER, TEAL, COPPER, PLUM = "d8502a", "eaa636", "1f9c9c", "c9824a", "6c50a4"
BLUE_DRIVE, WARM_DRIVE, GREEN_DRIVE, VIOLET_DRIVE = "50b4ff", "ff9440", "48f0c8", "b080ff"


def quellon():
    """A courier: a glass-nosed teardrop inside a closed, diamond-shaped wing."""
    ship = Ship(GREEN_DRIVE, pose=(210, 26, 52))
    body = ship.hull([(-36, 5, 5), (-22, 4.6, 4.6), (-4, 6.5, 6), (16, 11.5, 9.5), (30, 10, 8),
                      (40, 5.5, 4.4, -1), (43, 0.5, 0.5, -1.5)])
    ship.armour(body, NAVY, (0, 28), (18, 74), 28, 9)
    ship.armour(body, IVORY, (-4, 28), (0, 17), 17, 9, 1.1)
    ship.armour(body, IVORY, (0, 43), (88, 180), 23)
    ship.windows(body, (3, 27), 81, lift=0.4)
    ship.greeble(body, (-22, -2), (0, 130), 50)
    for v in (2, 45):
        for u in ((30, 35.5), (36.3, 42)):
            ship.plate(body, u, (v, v + 39), "e89828", 0.4, finish="Glass")
    ship.plate(body, (28, 29.6), (0, 88), IVORY, 1)
    fore = ship.wing([(8, -2, 26, 6, 2.4), (24, -1, 10, -3, 1.8), (40, 1, -8, -17, 1.2)])
    ship.armour(fore, NAVY, v=(-90, 20), strake=55, size=8, lift=0.3)
    ship.armour(fore, IVORY, v=(24, 150), strake=63, size=8)
    ship.plate(fore, (1.3, 1.5), (-90, 90), AMBER, 0.9)
    aft = ship.wing([(5, 5, -27, -38, 1.6), (40, 2, -14, -21, 1)])
    ship.armour(aft, IVORY, strake=90, size=8, lift=0.3)
    ship.plate(aft, (0.6, 0.72), (-90, 90), AMBER, 0.7)
    pod = ship.hull([(-24, 2.6, 2.6), (-16, 3.8, 3.8), (-6, 3.2, 3.2), (0, 0.6, 0.6)], oval, 1, 41)
    ship.armour(pod, NAVY, (-24, -8), strake=60, lift=0.3)
    ship.armour(pod, IVORY, (-8, 0), strake=90, lift=0.3)
    ship.engine(-27, 1, 41, 2.4, 18)
    cowl = ship.hull([(-40, 7, 7), (-32, 8.4, 8.4), (-24, 7.4, 7.4)])
    ship.armour(cowl, NAVY, lift=0.4)
    ship.hoop(-24, 7, 1, 1, colour=AMBER, finish="Metal")
    ship.engine(-44, 0, 0, 5.6, 30)
    return ship


def drask():
    """An ark: a town on a spoked wheel, a long domed prow and a cluster of tanks."""
    ship = Ship(BLUE_DRIVE, pose=(164, -30, 24))
    spine = ship.hull([(-46, 6, 6), (-20, 4.5, 4.5), (0, 6, 6), (20, 6, 6)])
    ship.greeble(spine, (-44, 18), (0, 180), 110)
    prow = ship.hull([(14, 8, 7), (22, 12.5, 11), (38, 12, 10.5), (56, 7.5, 6.4, -1),
                      (66, 3.4, 2.8, -2), (69, 0.4, 0.4, -2.3)])
    ship.armour(prow, IVORY, v=(0, 72), strake=18, lift=0.9)
    ship.armour(prow, SLATE, v=(96, 180), strake=21, lift=0.9)
    for x, width in ((42, 6), (50, 2)):
        ship.plate(prow, (x, x + width), (0, 72), TEAL, 1.25, sweep=-6)
    for v in (79, 89):
        ship.windows(prow, (19, 62), v, lift=0.3)
    deck = ship.hull([(18, 2, 1), (23, 4.5, 3.6), (33, 4, 3), (41, 1, 1)], SLAB, 11.5, colour=IVORY)
    ship.windows(deck, (22, 36), 62, "90e0ff", 0.1)
    ship.rod((24, 14, 0), (22, 24, 0), 0.4)
    wheel = ship.hoop(2, 33, 6.5, 2.6)
    ship.armour(wheel, IVORY, v=(12, 120), strake=54, size=9)
    ship.armour(wheel, IVORY, v=(-120, -12), strake=54, size=9)
    ship.armour(wheel, "3c7f78", v=(150, 210), size=5, lift=0.2)
    for v in (0, 165, 195):
        ship.windows(wheel, (2, 178), v, lift=0.4, pitch=2.8)
    for angle in (30, 90, 150):
        side, up = oval(angle)
        ship.plate(wheel, (angle - 5, angle + 5), (-130, 130), TEAL, 1.3)
        ship.rod((2, 0, 0), (2, 31 * up, 31 * side), 1.3, IVORY, "Paint")
        ship.rod((-13, 4 * up, 4 * side), (-1, 31 * up, 31 * side), 0.45)
        tank = ship.hull([(-35, 0.5, 0.5), (-33, 3.4, 3.4), (-29, 4.5, 4.5), (-20, 4.5, 4.5),
                          (-16, 3.4, 3.4), (-14, 0.5, 0.5)], oval, 9.5 * up, 9.5 * side, COPPER,
                         "Metal")
        for x in (-29, -21):
            ship.plate(tank, (x, x + 1.2), (0, 360), IVORY, 0.3)
    ship.armour(ship.hoop(2, 8, 4, 2), SLATE, strake=90)
    stern = ship.hull([(-50, 10, 10), (-44, 12.5, 12.5), (-37, 11, 11), (-35, 5, 5)], smooth=False)
    ship.armour(stern, IVORY, (-50, -37), strake=20, size=7)
    ship.plate(stern, (-44, -41), (0, 180), TEAL, 1)
    for y, z in ((6, 0), (-3, 5.4)):
        ship.engine(-56, y, z, 4.2, 30)
    return ship


def cruiser():
    """A ship of the line: a tall, cleft bow, an open waist and broad engine shoulders."""
    ship = Ship(BLUE_DRIVE, pose=(-16, 24, 30))
    core = ship.hull([(-46, 9, 10), (-20, 11, 11), (20, 8, 9), (42, 4, 6)], SLAB, smooth=False)
    ship.armour(core, NAVY, (-46, 30), (0, 60), lift=1.2, size=8)
    ship.armour(core, SLATE, (-46, 30), (120, 180), lift=1.2)
    ship.greeble(core, (-20, 40), (66, 116), 70)
    for v in (70, 108):
        ship.windows(core, (-12, 40), v, lift=1.3)
    brow = ship.hull([(16, 6, 3, 8), (26, 9.5, 6.5, 10), (42, 7, 6, 9), (60, 1, 1.5, 5)], CHINE,
                     smooth=False)
    keel = ship.hull([(12, 6, 3, -9), (24, 9, 8, -12), (38, 6, 11, -16), (52, 0.8, 3, -25)], CHINE,
                     smooth=False)
    for blade in (brow, keel):
        ship.armour(blade, IVORY, v=(0, 84), strake=28, size=9)
        ship.armour(blade, NAVY, v=(96, 180), strake=28, size=9)
        ship.plate(blade, (35, 40), (0, 84), AMBER, 1.1, sweep=-4)
        ship.windows(blade, (24, 48), 90, "90e0ff", 0.3)
    ship.rod((42, -1, 0), (47, -1, 0), 2.2, BLUE_DRIVE, "Lamp")
    ship.rod((47, -1, 0), (58, -1, 0), 0.6)
    ship.wing([(6, 0, -4, -40, 3), (22, -5, -18, -40, 2.4)], "5c6472")
    shoulder = ship.hull([(-50, 5, 6), (-42, 7, 8), (-22, 7, 8), (-12, 5.5, 5.5, -1)], SLAB, -5, 22,
                         smooth=False)
    ship.armour(shoulder, NAVY, (-49, -26), size=8)
    ship.armour(shoulder, IVORY, (-22, -12))
    ship.plate(shoulder, (-25.5, -22.5), (-120, 120), AMBER, 1.1)
    ship.vents(shoulder, (-42, -28), (-26, 26), 5)
    ship.windows(shoulder, (-42, -27), 85)
    ship.hoop(-11, 3.4, 1.2, 0.7, -6, 22, STEEL, "Metal")
    ship.rod((-12, -6, 22), (2, -6, 22), 0.7)
    house = ship.hull([(-44, 3, 2), (-38, 7, 6), (-22, 6.5, 6), (-10, 3.5, 1.5)], CHINE, 13,
                      smooth=False)
    ship.armour(house, IVORY, size=7, lift=0.4)
    ship.windows(house, (-36, -15), 66)
    ship.greeble(house, (-38, -22), (0, 30), 8, 0.9)
    for ribs in ([(0, 15, -27, -46, 1.4), (0, 36, -48, -56, 0.5)],
                 [(23, -12, -24, -47, 1.1), (26, -30, -43, -52, 0.5)]):
        fin = ship.wing(ribs)
        ship.armour(fin, IVORY, (0, 0.65), strake=60, lift=0.2)
        ship.armour(fin, AMBER, (0.65, 1), strake=90, lift=0.2)
    for x, top in ((-19, 26), (-23, 31)):
        ship.rod((x, 16, 0), (x - 2, top, 0), 0.45)
    for x in (-4, 9):
        ship.turret(x, 11.5, 0, IVORY, 1.1)
    ship.engine(-54, -5, 22, 4.6, 22)
    ship.engine(-52, 1, 0, 6.5, 28)
    return ship


def frigate():
    """An escort: two long, slender hulls with the bridge carried between them on an arch."""
    ship = Ship(WARM_DRIVE, pose=(8, -26, 46))
    hull = ship.hull([(-44, 6, 6), (-30, 9.5, 9), (-2, 9, 8), (28, 6.5, 6, -1, -1),
                      (46, 3.6, 3.4, -2, -4), (56, 0.4, 0.5, -3, -8)], CHINE, -3, 24)
    for u in ((-43, -24), (-17, 26)):
        ship.armour(hull, IVORY, u, (-76, 76), size=11, lift=0.8)
        ship.armour(hull, TEAL, u, (94, 266), size=11, lift=0.8)
    ship.armour(hull, TEAL, (26, 56), strake=45, lift=0.7)
    ship.plate(hull, (30, 33), (-100, 100), IVORY, 1.1)
    ship.greeble(hull, (-23, -18), (-120, 120), 26)
    ship.vents(hull, (-39, -27), (-24, 24), 4, 1.1)
    for v in (85, -85):
        ship.windows(hull, (-40, 24), v, "90e0ff", 0.4)
    ship.turret(8, 5, 24, SLATE, 1.1)
    arch = ship.wing([(0, 9, 4, -30, 3), (10, 7.5, -3, -27, 2.6), (22, 1, -2, -24, 2.4)],
                     smooth=True)
    ship.armour(arch, SLATE, v=(-45, 90), strake=45, size=7)
    ship.greeble(arch, (0.4, 1.7), (-80, -50), 16)
    bridge = ship.hull([(-38, 3.5, 3), (-22, 7, 5.5), (0, 6.5, 5), (14, 4, 3), (22, 0.6, 0.6, -1)],
                       CHINE, 10)
    ship.armour(bridge, IVORY, v=(0, 60), size=8)
    ship.armour(bridge, IVORY, v=(84, 180), size=8)
    ship.plate(bridge, (-30, 2), (0, 14), TEAL, 1)
    ship.plate(bridge, (7, 13), (0, 56), "14507a", 1, -3, "Glass")
    ship.windows(bridge, (-28, 12), 71, lift=0.4)
    fin = ship.wing([(30, -2, -12, -40, 1.5), (50, -5, -38, -49, 0.6)])
    ship.armour(fin, IVORY, (0, 0.6), strake=60, lift=0.3)
    ship.armour(fin, TEAL, (0.6, 1), strake=90, lift=0.3)
    ship.beacon((-40, -4, 50))
    ship.rod((-20, 15, 0), (-27, 27, 0), 0.4)
    ship.rod((20, -4, 19), (20, -4, 0), 0.9)
    ship.engine(-49, -3, 24, 5, 27)
    ship.engine(-41, 10, 0, 2.8, 17)
    return ship


def morvane():
    """A mining ship, built like a beetle: overlapping copper shells and a pair of jaws."""
    ship = Ship(GREEN_DRIVE, pose=(-49, 26, 58))
    belly = ship.hull([(-40, 7, 4), (-10, 17, 7), (14, 18, 7), (30, 7, 4)])
    ship.greeble(belly, (-36, 26), (40, 100), 60)
    for x, width in ((-37, 12), (-26, 17.5), (-15, 21.5), (-4, 24)):
        height = width * 0.55
        shell = ship.hull([(x - 1, width, height), (x + 5, width - 0.8, height - 0.6),
                           (x + 11, width - 5, height - 3.6)])
        ship.armour(shell, COPPER, (x - 1, x + 5.4), (10, 106), 12, lift=0.8, finish="Metal")
        ship.greeble(shell, (x + 6.5, x + 8), (8, 90), 12, 0.1)
        ship.plate(shell, (x - 2, x + 7), (0, 7), TEAL, 2)
        for v in (28, 48, 68):
            ship.fit(shell, x + 8.4, v, (0.5, 0.4, 1.6), GREEN_DRIVE, "Lamp")
        spur = ship.wing([(width - 2, 0, x + 8, x - 1, 1.8), (width + 8, -1, x + 3, x - 4, 1.2),
                          (width + 16, -3, x - 8, x - 11, 0.5)])
        ship.armour(spur, GUNMETAL, (0, 0.95), strake=60, lift=0.2)
        ship.armour(spur, IVORY, (1, 2), strake=90, lift=0.3)
        ship.beacon((x - 9, -2.4, width + 16), GREEN_DRIVE)
    head = ship.hull([(7, 25, 13.5), (16, 22.5, 12.4), (27, 14, 8), (34, 4, 3)])
    ship.armour(head, COPPER, v=(22, 110), strake=13, size=7, finish="Metal")
    ship.armour(head, IVORY, (7, 22), (0, 20), 10, 6, 1.3)
    ship.plate(head, (23, 29), (0, 38), "0e5050", 1.3, -1, "Glass")
    for v in (6, 18, 30):
        ship.fit(head, 25.5, v, (1.1, 0.3, 0.6), WINDOW, "Lamp", 1.4)
    ship.vents(head, (10, 19), (40, 56), 3, 1.1)
    jaw = ship.hull([(16, 4, 4, 0, 3), (31, 4.6, 3.8, -1, 4), (45, 3, 2.6, -2, 0.5),
                     (56, 0.4, 0.5, -3, -8)], CHINE, -2, 14)
    ship.armour(jaw, GUNMETAL, (16, 36), strake=60, size=7, lift=0.4)
    ship.armour(jaw, IVORY, (37, 56), strake=60, size=8, lift=0.4)
    ship.windows(jaw, (34, 50), -70, GREEN_DRIVE)
    ship.rod((30, -1, 0), (42, -2, 0), 1.5)
    ship.beacon((43, -2, 0), GREEN_DRIVE)
    ship.engine(-44, 0, 5.2, 3.8, 24)
    return ship


def gondrel():
    """A freighter: a cab, a girder stacked with containers, and a tug with radiators."""
    ship = Ship(WARM_DRIVE, pose=(0, 33, 30))
    girder = ship.hull([(-36, 3.5, 4), (36, 3.5, 4)], SLAB, smooth=False)
    ship.greeble(girder, (-32, 32), (0, 180), 60)
    liveries = (EMBER, TEAL, IVORY, AMBER, NAVY, SLATE, EMBER)
    for bay, x in enumerate((-21, -7, 7, 21)):
        for slot, (y, z) in enumerate(((0, 10), (-8.4, 9), (8.4, 4.6), (-9, 0))):
            if (bay, slot) == (3, 2):
                continue
            colour = liveries[(3 * bay + 2 * slot) % len(liveries)]
            ship.block((x, y, z), (5.8, 3.7, 3.9), colour, taper=0.95)
            for rib in np.linspace(-5, 5, 5):
                ship.block((x + rib, y, z), (0.4, 4.1, 4.3), colour, taper=0.95)
        ship.block((x - 7, 0, 0), (0.6, 9, 14.4), "5c6472", "Metal")
        ship.beacon((x - 7, 9.4, 13), WINDOW)
    ship.rod((-30, 14, 0), (14, 14, 0), 0.8, AMBER, "Paint")
    cab = ship.hull([(29, 6, 7), (34, 11, 12, 1), (46, 11, 12, 1), (56, 8, 6.5, -3.5),
                     (60, 5, 3.5, -5)], SLAB, smooth=False)
    ship.armour(cab, AMBER, (30, 46), (0, 90), size=8)
    ship.armour(cab, IVORY, (30, 60), (96, 180), size=8)
    ship.armour(cab, AMBER, (52, 60), (0, 90), size=8)
    ship.plate(cab, (46.5, 51.5), (0, 76), "14507a", 0.4, finish="Glass")
    for v in (7, 21, 38, 52):
        ship.fit(cab, 49, v, (1.3, 0.3, 0.9), "90e0ff", "Lamp")
    ship.windows(cab, (35, 45), 75, "90e0ff")
    ship.greeble(cab, (35, 44), (0, 28), 9, 1.1)
    ship.rod((37, 12, 5), (35, 25, 5), 0.4)
    ship.beacon((60.5, -5, 3), "fff0d0")
    tug = ship.hull([(-54, 10, 10), (-48, 13, 13), (-36, 13, 13), (-29, 7, 8)], SLAB, smooth=False)
    ship.armour(tug, IVORY, size=8)
    ship.plate(tug, (-41, -36), (0, 180), AMBER, 1)
    ship.vents(tug, (-51, -43), (66, 114), 3)
    for ribs in (((0, 12, -31, -53, 1.2), (0, 42, -42, -56, 0.7)),
                 ((0, -12, -31, -53, 1.2), (0, -42, -42, -56, 0.7))):
        radiator = ship.wing(ribs)
        ship.armour(radiator, IVORY, (0, 0.84), (45, 135), lift=0.4, strake=90)
        for u in np.linspace(0.06, 0.72, 5):
            for v in (-90, 140):
                ship.plate(radiator, (u, u + 0.11), (v, v + 130), "b8d4f0", 0.5, finish="Metal")
        ship.armour(radiator, AMBER, (0.86, 1), strake=90, lift=0.4)
    for y in (-6, 6):
        ship.engine(-60, y, 7.5, 4.2, 24)
    return ship


def tessil():
    """A yacht that spreads fans of gold foil to the sun."""
    ship = Ship(VIOLET_DRIVE, pose=(199, 22, 50))
    body = ship.hull([(-40, 3.4, 3.4), (-22, 4.4, 4.4), (2, 6, 6), (26, 8.5, 7.5), (44, 5.5, 4.6),
                      (58, 0.4, 0.4, -1)])
    ship.armour(body, IVORY, (8, 58), (0, 66), 22)
    ship.armour(body, NAVY, (8, 58), (84, 180), 24)
    ship.armour(body, IVORY, (-40, -12), strake=45)
    ship.greeble(body, (-11, 6), (0, 150), 36)
    ship.windows(body, (11, 48), 75, lift=0.4)
    ship.hull([(20, 0.6, 0.6, 6.5), (28, 3.6, 3.2, 6.4), (37, 3, 2.4, 5), (45, 0.5, 0.5, 4)],
              colour="2a4c98", finish="Glass")
    for x, radius in ((8, 7.4), (-12, 5.8), (-34, 4.4)):
        ship.hoop(x, radius, 1, 0.6, colour=AMBER, finish="Metal")
    ship.rod((56, -1, 0), (68, -1, 0), 0.45, AMBER)
    ship.sail((14, 0, 6), [(12, 3, 56), (-10, 2, 60), (-28, 0, 52), (-40, -1, 37), (-43, -2, 21),
                           (-34, -1, 8)], AMBER, IVORY)
    ship.sail((40, -1, 4), [(42, 0, 25), (32, 0, 26), (24, -1, 19), (24, -1, 8)], EMBER, IVORY)
    ship.engine(-45, 0, 0, 3.6, 30)
    return ship


def kalvex():
    """A surveyor: one broad wing, shaped like a ray, around an exposed reactor."""
    ship = Ship(VIOLET_DRIVE, pose=(-52, 30, 62))
    wing = ship.wing([(0, 0, 30, -26, 6), (14, 0, 24, -22, 4.6), (30, 1, 8, -15, 2.6),
                      (44, 4, -6, -18, 1.4), (52, 9, -24, -27, 0.4)], smooth=True)
    ship.armour(wing, IVORY, (0.4, 4), (52, 128), 38, lift=0.9)
    ship.armour(wing, PLUM, (0.4, 3), (-16, 44), 30, 8)
    ship.armour(wing, IVORY, (3.04, 4), (-90, 50), 70)
    ship.armour(wing, SLATE, (0.4, 3), (-90, -44), 46, 5, 0.4)
    ship.plate(wing, (2.35, 2.55), (-16, 90), AMBER, 1.25)
    ship.greeble(wing, (0.6, 2.8), (-38, -22), 36)
    ship.windows(wing, (0.8, 3), 48, "90e0ff", 0.5)
    body = ship.hull([(-58, 0.4, 0.4), (-36, 2.6, 2.4), (-20, 7, 6), (4, 10, 8.5), (24, 8, 6.5),
                      (35, 4.5, 3), (39, 0.6, 0.6, -1)], CHINE, 1)
    ship.armour(body, IVORY, (7, 39), size=8)
    ship.armour(body, IVORY, (-58, -11), size=9, lift=0.4)
    ship.armour(body, SLATE, (-11, 7), (50, 180))
    ship.plate(body, (22, 30), (0, 50), "14507a", 1, -4, "Glass")
    ship.windows(body, (10, 20), 42)
    ship.rod((-11, 7.5, 0), (7, 8.5, 0), 2.6, "8858e0", "Lamp")
    for x in (-9, -4.5, 0, 4.5):
        ship.plate(body, (x, x + 1.6), (0, 60), STEEL, 3, finish="Metal")
    horn = ship.hull([(18, 3, 3), (32, 3, 2.6, -1), (46, 0.4, 0.4, -2, -2)], CHINE, 0, 11)
    ship.armour(horn, SLATE, (18, 36), strake=60, size=6, lift=0.3)
    ship.armour(horn, AMBER, (37, 46), strake=90, lift=0.3)
    cowl = ship.hull([(-24, 3.8, 3.4), (-12, 5, 4.6), (2, 3.6, 3), (9, 1, 1)], SLAB, 3, 17)
    ship.armour(cowl, IVORY, strake=60, size=8, lift=0.4)
    ship.vents(cowl, (-18, -7), (-28, 28), 4)
    ship.beacon((-24, 10, 51))
    ship.engine(-28, 3, 17, 3.6, 28)
    return ship


def destroyer():
    """A gun with a ship behind it: an accelerator between two banks of scale armour."""
    ship = Ship(WARM_DRIVE, pose=(232, 28, 58))
    keel = ship.hull([(-42, 10, 7), (-28, 14, 10), (-4, 12, 9), (12, 7, 6)], SLAB, smooth=False)
    ship.armour(keel, GUNMETAL, v=(0, 60), size=8, lift=1)
    ship.greeble(keel, (-38, 8), (50, 110), 40)
    ship.rod((8, 0, 0), (48, 0, 0), 1.5, WARM_DRIVE, "Lamp")
    for x in range(16, 46, 6):
        ship.hoop(x, 3.2, 1.4, 1, colour=STEEL, finish="Metal")
    rail = ship.hull([(-2, 4, 6), (20, 4.4, 6), (44, 3.4, 4.5, 0, -1), (54, 2, 3, -1, -2)],
                     SLAB, 0, 9, smooth=False)
    ship.armour(rail, IVORY, size=8)
    ship.plate(rail, (33, 39), (-120, 120), EMBER, 1.1)
    ship.windows(rail, (6, 36), 80, "90e0ff")
    yoke = ship.wing([(10, 0, 0, -34, 3.5), (30, -1, -6, -30, 3)], "5c6472")
    ship.greeble(yoke, (0.2, 0.7), (-70, 70), 36)
    bank = ship.hull([(-40, 6, 5), (-32, 10, 7), (-8, 10, 7), (8, 6, 4, -1, -2)], SLAB, -1, 31,
                     smooth=False)
    ship.armour(bank, GUNMETAL, size=8, lift=0.8)
    ship.windows(bank, (-31, 4), -75, lift=1.1)
    ship.vents(bank, (-36, -26), (-26, 26), 4, 1.1)
    ship.turret(-15, 7, 30, IVORY, 1.35)
    for v in (-16, 16):
        ship.fit(bank, 3, v, (1.8, 0.5, 1), EMBER, lift=1.1)
    for x in (-28, -12, 4):
        scale = ship.wing([(36, 6, x + 12, x - 1, 1.8), (44, 5, x + 6, x - 6, 1.8),
                           (53, 2, x - 8, x - 13, 0.8)])
        ship.armour(scale, EMBER, (0, 1.3), (-90, 50), 47, 6, 0.3)
        ship.armour(scale, IVORY, (0, 1.3), (54, 130), 76, lift=0.5)
        ship.armour(scale, IVORY, (1.34, 2), strake=90, lift=0.3)
    citadel = ship.hull([(-36, 3, 2), (-30, 7, 4.5), (-16, 7, 4.5), (-8, 3.5, 2)], SLAB, 11,
                        smooth=False)
    ship.armour(citadel, IVORY, size=7, lift=0.4)
    ship.plate(citadel, (-33, -17), (0, 12), EMBER, 0.8)
    for v in (8, 24, 44):
        ship.fit(citadel, -13, v, (0.9, 0.3, 0.7), "90e0ff", "Lamp", 0.7)
    ship.windows(citadel, (-30, -17), 62)
    ship.turret(1, 9, 0, IVORY, 1.1)
    ship.engine(-44, -1, 31, 4.4, 20)
    ship.engine(-47, 0, 5.6, 4.2, 26)
    return ship
