"""The six tracks: the game's track table values and the road geometry drawn around them.

Table values (flag side, reverse flag, starting places and headings, text boxes, car size, lap
scale) are the ones compiled into the game; the grids and pictures must fit them. Geometry:
corners (x, y, fillet radius, half-width) in race order, kerb width, and the flag strip
(axis of the strip's thickness and its two coordinates), all in track pixels.

The computer drivers aim at the road's middle a fixed distance ahead (the track's look-ahead),
so they cut corners. A fillet radius well above the half-width rounds the inner edge away from
the path they take and they scrape its wall; radii close to the half-width keep the inner edge
sharp and the cut on the road. A corner point in line with its neighbours changes only the
half-width, so a hairpin can widen into an open turn and narrow again on the straights.
"""

TRACKS = [
    dict(
        number=0, name="Brown Fast", theme="dirt", reverse=0, flag_side=3,
        lap_scale=5.18, car_size=20, top_speed=420,
        corners=[(62, 76, 85, 40), (578, 76, 95, 42), (578, 405, 95, 42), (62, 405, 85, 40)],
        kerb=10, flag=("x", 300, 312),
        slots=[(282, 73), (217, 102), (172, 56), (80, 93), (39, 145), (77, 202), (39, 258),
               (80, 317)],
        headings=[271, 264, 247, 307, 359, 359, 359, 359],
        box_a=(251, 314, 468, 437), box_b=(551, 314, 767, 437),
    ),
    dict(
        number=1, name="Rocky P", theme="rock", reverse=0, flag_side=2,
        lap_scale=3.5, car_size=20, top_speed=420,
        corners=[(62, 60, 45, 30), (360, 52, 60, 30), (490, 150, 70, 30), (445, 262, 45, 30),
                 (330, 392, 50, 30), (215, 432, 50, 30), (120, 420, 45, 30), (100, 360, 40, 30)],
        kerb=9, flag=("y", 186, 198),
        slots=[(66, 213), (70, 266), (88, 316), (111, 371), (145, 418), (227, 425), (311, 403),
               (361, 351)],
        headings=[356, 4, 13, 13, 37, 94, 128, 141],
        box_a=(268, 548, 484, 667), box_b=(683, 889, 900, 1010),
    ),
    dict(
        number=2, name="Green Grass", theme="grass", reverse=1, flag_side=3,
        lap_scale=8.13, car_size=16, top_speed=400,
        # Two hairpins widen into open turns (their dividing walls end in a point); the third
        # keeps the starting grid around it.
        corners=[(594, 436, 28, 28), (594, 160, 28, 28), (170, 160, 10, 28), (70, 152, 40, 35),
                 (70, 236, 40, 35), (170, 244, 10, 28), (380, 244, 10, 28), (470, 254, 44, 37),
                 (470, 340, 44, 37), (380, 338, 10, 28), (55, 332, 30, 30), (55, 430, 30, 30)],
        kerb=8, flag=("x", 278, 290),
        slots=[(260, 436), (203, 436), (141, 434), (80, 420), (62, 374), (81, 326), (147, 316),
               (206, 339)],
        headings=[270, 270, 270, 238, 176, 153, 71, 71],
        box_a=(780, 11, 997, 129), box_b=(780, 142, 997, 261),
    ),
    dict(
        number=3, name="Blue Curvey", theme="water", reverse=0, flag_side=1,
        lap_scale=11.89, car_size=14, top_speed=350,
        corners=[(75, 434, 45, 30), (60, 366, 30, 30), (200, 341, 40, 30), (215, 228, 35, 26),
                 (48, 205, 35, 26), (50, 50, 40, 30), (280, 48, 40, 30), (320, 170, 45, 30),
                 (430, 180, 40, 30), (460, 60, 40, 30), (585, 58, 40, 30), (588, 170, 40, 30),
                 (498, 222, 45, 30), (486, 282, 30, 30), (580, 335, 40, 30), (575, 434, 45, 30)],
        kerb=8, flag=("x", 356, 368),
        slots=[(384, 446), (436, 426), (470, 456), (517, 421), (570, 427), (562, 383),
               (596, 346), (545, 316)],
        headings=[80, 83, 81, 104, 137, 140, 180, 229],
        box_a=(159, 236, 375, 352), box_b=(3, 536, 202, 654),
    ),
    dict(
        number=4, name="Gray @", theme="concrete", reverse=0, flag_side=2,
        lap_scale=8.72, car_size=18, top_speed=400,
        # The U-turn from the inner loop to the outer one widens into an open turn.
        corners=[(583, 48, 31, 31), (480, 48, 31, 31), (480, 338, 31, 31), (195, 338, 31, 31),
                 (195, 140, 31, 31), (300, 140, 10, 31), (385, 135, 40, 36), (385, 56, 40, 35),
                 (300, 48, 10, 31), (50, 48, 31, 31), (50, 433, 31, 31), (583, 433, 40, 31)],
        kerb=8, flag=("y", 278, 290),
        slots=[(582, 305), (584, 355), (572, 402), (529, 440), (450, 440), (373, 440),
               (297, 440), (218, 440)],
        headings=[358, 358, 321, 308, 272, 272, 272, 272],
        box_a=(402, 398, 619, 512), box_b=(402, 516, 619, 628),
    ),
    dict(
        number=5, name="Yellow Star", theme="desert", reverse=0, flag_side=2,
        lap_scale=6.99, car_size=13, top_speed=400,
        corners=[(150, 190, 30, 34), (25, 128, 22, 32), (235, 118, 30, 32), (320, 40, 22, 32),
                 (405, 118, 30, 32), (598, 130, 22, 32), (470, 250, 30, 32), (535, 440, 22, 32),
                 (335, 362, 30, 32), (200, 385, 30, 32), (145, 437, 20, 28), (92, 435, 25, 28),
                 (72, 390, 25, 34), (85, 330, 30, 38)],
        kerb=7, flag=("y", 216, 228),
        slots=[(133, 241), (128, 303), (65, 345), (73, 409), (142, 448), (198, 386),
               (295, 371), (388, 378)],
        headings=[8, 326, 337, 356, 113, 134, 98, 53],
        box_a=(20, 24, 236, 141), box_b=(781, 24, 997, 141),
    ),
]
