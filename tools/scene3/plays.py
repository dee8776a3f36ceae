"""Scene 3's playthroughs in short form (see scripts.py). Each level script chooses its level on
the level page and plays it to the next level's room; the edge scripts check the cases of the
level descriptions that a player could run into."""

START = "tap playbtn\ntap N{n}\nexpect screen game3\nexpect view {room}\n"

LEVEL11 = START.format(n=11, room="main1") + """
expect hint The picture on the left.
expect flag open1 false
shot main1
# The picture swings open: the cabinet's sequence.
reach cover1
tap cover1/mc
expect flag Clue1_saw true
expect hint The cabinet with three buttons.
shot zoom1
reach lock1
shot zoom2
tap lock1/N2
tap lock1/N1
tap lock1/N2
tap lock1/N3
tap lock1/N3
tap lock1/N2
tap lock1/N1
tap lock1/N2
# Solved, the cabinet opens: clue 2 and the Hanger.
expect view zoom12
expect flag puzzlesolved1 true
expect flag Clue2_saw true
shot zoom12
tap clue2/pt1
expect item 2
expect hint The toolbox on the bench.
reach key1
shot zoom3
tap key1/pt1
expect item 1
expect hint The drawer of the open cabinet.
# The cabinet's close-up now always shows it open, and so does the room.
tap backbtn
expect frame st_zoom2 2
expect frame st_key 2
shot main1c
tap zoom2
expect view zoom12
tap clue2/zoom4
expect view zoom4
shot zoom4
drag pos2 draw1/hit
expect flag key_hit2 true
expect noitem 1
tap draw1/pt1
expect item 3
expect hint The safe with the circle.
shot zoom4b
reach lock2
shot zoom5
tap lock2/N1 *2
tap lock2/N2 *3
tap lock2/N3
expect flag puzzlesolved2 true
shot zoom5b
tap lock2/pt1
expect item 4
expect hint The poster: it has a flap.
reach cover3
tap cover3/mc
expect flag Clue3_saw true
expect hint The safe with the triangle.
shot zoom6
reach lock3
tap lock3/N2 *3
tap lock3/N3 *2
tap lock3/N4
tap lock3/pt1
expect item 4 2
expect hint The battery holder.
reach bat
shot zoom8
# A Battery on the closed holder does nothing.
drag pos3 bat/mc
expect flag battery_hit1 false
expect item 4 2
# (the Battery stays selected: pressing its slot again drops the selection)
tap pos3
tap bat/mc
expect flag open10 true
drag pos3 bat/hit
expect flag battery_hit1 true
expect hint The battery holder.
expect item 4 1
drag pos3 bat/hit
expect flag battery_hit2 true
expect noitem 4
expect frame bat 3
expect flag Clue4_saw true
expect hint The safe with the square.
shot zoom8b
# The room shows the holder lit, the opened boxes and the cabinet's drawer pulled out.
tap backbtn
expect view main1
expect frame st_holderlit 2
expect frame st_zoom5 2
expect frame st_drawer 2
shot main1d
reach lock4
tap lock4/N1 *9
tap lock4/N2 *8
tap lock4/N3 *7
tap lock4/N4 *5
expect flag puzzlesolved4 true
shot zoom9
tap lock4/pt1
expect item 5
expect hint The Cell Phone in your bar: it has no battery.
# The Cell Phone takes the Phone Battery.
tap pos2
expect view iner1
shot iner1
drag pos3 cell/hit
expect flag battery_hit3 true
expect frame cell 10
shot iner1b
tap cell/pt1
expect item 21
expect hint The Hanger in your bar.
tap closeBtn1
expect view zoom9
expect noitem 3
# The Hanger's clasp hides the Hook.
tap pos1
expect view iner2
shot iner2
tap hanger/mc
tap hanger/pt1
expect item 22
expect hint The latch panel of the door.
tap closeBtn1
expect noitem 2
reach door1
shot zoom10
drag pos1 door1/hit
expect flag cell_hit1 true
expect frame door1 2
tap door1/pt1
expect frame door1 3
expect item 24
expect hint The Cell Phone the latch gave back.
# The Hook fits only once the phone's message has been read.
drag pos1 door1/hit
expect flag hanger_hit1 false
expect item 22
tap pos1
tap pos2
expect view iner7
expect flag open11 true
expect hint The latch panel, once more.
shot iner7
tap closeBtn1
expect view zoom10
drag pos1 door1/hit
expect flag hanger_hit1 true
expect noitem 24
expect frame door1 5
shot zoom10b
tap door1/pt2
expect item 6
expect hint The door: it shows a star keyhole now.
tap backbtn
expect frame door 6
shot main1b
drag pos1 door/hit
expect flag key_hit1 true
expect hint
expect frame door 9
tap door/mc
# The rating page comes before level 12.
expect screen ratepage
tap bck_btn1
expect screen game3
expect view main2
expect store level levSec 12
expect flag key_hit1 false
expect noitem 6
"""

LEVEL12 = START.format(n=12, room="main2") + """
expect hint The table.
shot main2
# (taps only, no reach, until the poster: looking at it is part of the check below)
tap zoom13
shot zoom13
tap knife/pt1
tap book/pt1
expect item 7
expect item 10
expect hint The taped crate.
tap backbtn
tap zoom14
shot zoom14
drag pos1 shoba/hit
expect flag knife_hit1 true
expect flag Clue5_saw true
expect hint The oven with the circle.
shot zoom14b
tap backbtn
# The room shows the table empty and the crate cut open.
expect frame st_knife 2
expect frame st_book 2
expect frame st_zoom14 2
tap zoom15
shot zoom15
tap lock5/N1 *3
tap lock5/N2 *7
tap lock5/N3 *5
tap lock5/N4 *2
expect flag puzzlesolved5 true
tap lock5/pt1
expect item 8
expect hint The poster: TILE ORDER.
tap backbtn
tap zoom16
shot zoom16
drag pos2 wood/hit
expect flag shape_hit1 true
expect hint The poster: TILE ORDER.
expect frame wood 2
# The tiles brought home before the poster has been seen: nothing opens.
tap wood/N1
tap wood/N2
tap wood/N2
tap wood/N3
tap wood/N2
tap wood/N4
expect flag Clue6_saw false
expect flag puzzlesolved6 false
tap backbtn
tap zoom20
expect flag Clue6_saw true
expect hint The wooden board: it has a star-shaped hole.
shot zoom20
tap backbtn
tap zoom16
shot zoom16b
tap wood/N1
tap wood/N2
tap wood/N2
tap wood/N3
tap wood/N2
tap wood/N4
expect flag puzzlesolved6 true
expect frame wood 4
shot zoom16c
tap wood/pt1
expect item 9
expect hint The cupboard with the triangle.
tap backbtn
expect frame st_zoom15 2
expect frame st_zoom16 2
expect frame st_boardopen 2
shot main2c
reach lock61
tap lock61/N1 *3
tap lock61/N2 *2
tap lock61/N3
expect flag puzzlesolved61 true
tap lock61/pt1
expect item 9 2
expect hint The Book in your bar.
tap pos1
expect view iner3
shot iner3
tap paper/pt1
expect item 23
expect hint The frosted glass.
tap closeBtn1
expect noitem 10
reach glass
shot zoom17
drag pos2 glass/hit
expect flag Clue7_saw true
expect hint The fridge with the square.
shot zoom17b
reach lock7
tap lock7/N1 *4
tap lock7/N2 *6
tap lock7/N3 *2
tap lock7/N4 *5
tap lock7/pt1
expect item 9 3
expect hint The panel of the door.
reach pw
shot zoom21
drag pos1 pw/hit
expect flag nap_hit1 true
expect hint The panel of the door.
expect item 9 2
drag pos1 pw/hit
# After two Knobs the panel keeps them when left, and the door shows them from the room.
tap backbtn
expect frame door/knob2 2
expect frame door/knob3 1
expect frame st_zoom17 2
shot main2d
tap door/zoom21
expect flag nap_hit2 true
expect flag nap_hit3 false
shot zoom21b
drag pos1 pw/hit
expect flag nap_hit true
expect hint The dials on the panel of the door.
expect noitem 9
expect frame pw 2
shot zoom21c
tap pw/N1 *5
tap pw/N2 *3
tap pw/N3 *8
expect flag open3 false
tap pw/E
expect flag open3 true
expect view main2
expect flag open12 true
expect hint
shot main2b
tap door/mc
expect screen game3
expect view main3
expect store level levSec 13
"""

LEVEL13 = START.format(n=13, room="main3") + """
expect hint The key box: KEYS.
shot main3
reach lock11
shot zoom22
tap lock11/N1
tap lock11/N2 *7
tap lock11/N3 *4
expect flag open4 true
tap lock11/pt1
expect item 11
expect hint The drawer on the wall.
reach draw2
shot zoom23
drag pos1 draw2/hit
expect flag key_hit3 true
expect flag Clue8_saw true
expect hint The seed chest with the star.
shot zoom23b
reach lock8
shot zoom24
tap lock8/N1 *4
tap lock8/N2
tap lock8/N3 *2
expect flag puzzlesolved8 true
tap lock8/pt1
expect item 12
expect hint The frame of picture strips.
reach strips
shot zoom25
# tiles 1..5 start in places 5, 4, 2, 3, 1
tap strips/N1
tap strips/N5
tap strips/N2
tap strips/N3
tap strips/N3
tap strips/N4
expect flag open5 true
expect flag Clue9_saw true
expect hint The planter with the diamond.
shot zoom25b
reach lock9
tap lock9/N1 *2
tap lock9/N2 *2
tap lock9/N3 *7
tap lock9/pt1
expect item 12 2
expect hint The sign.
reach main3
expect flag Clue10_saw true
expect hint The panel of the door.
shot zoom27
tap main3
expect view main3
# The room shows every box open and emptied, and the strips' clue.
expect frame st_zoom22 2
expect frame st_zoom23 2
expect frame st_zoom24 2
expect frame st_zoom25 2
expect frame st_zoom26 2
shot main3b
tap door/zoom28
shot zoom28
drag pos1 pw2/hit
expect flag symbol_hit1 true
expect hint The panel of the door.
tap backbtn
expect frame door/tri1 2
expect frame door/tri2 1
shot main3c
tap door/zoom28
drag pos1 pw2/hit
expect flag symbol_hit2 true
expect hint The buttons on the panel of the door.
expect noitem 12
expect frame pw2 2
shot zoom28b
tap pw2/N2
tap pw2/N1
tap pw2/N2
tap pw2/N1
tap pw2/N1
tap pw2/N2
tap pw2/N1
tap pw2/N2
tap pw2/N1
tap pw2/N2
expect flag puzzlesolved10 true
expect view main3
expect flag open13 true
expect hint
tap door/mc
expect screen game3
expect view main4
expect store level levSec 14
"""

LEVEL14 = START.format(n=14, room="main4") + """
expect hint The board of covered tiles.
shot main4
reach tiles
shot zoom29
tap tiles/N1
tap tiles/N2
tap tiles/N3
expect flag Clue11_saw false
tap tiles/N4
expect flag Clue11_saw true
expect hint Panel 1 on the wall.
shot zoom29b
reach panel1
shot zoom30
tap panel1/N1 *3
tap panel1/N2 *2
tap panel1/N3 *4
tap panel1/N4
expect flag puzzlesolved11 true
expect hint The shelf.
reach key13
shot zoom31
tap key13/pt1
expect item 13
expect hint The desk: its drawer has a cover.
reach draw3
shot zoom32
# The Key on the shut cover does nothing.
drag pos1 draw3/mc
expect flag key_hit4 false
tap pos1
tap draw3/mc
expect flag open6 true
drag pos1 draw3/hit
expect flag key_hit4 true
expect hint The desk: its drawer has a cover.
tap draw3/pt1
expect item 14
expect hint The sheet of music, and the Scroll in your bar.
tap pos1
expect view iner4
expect flag Clue12_saw1 true
# (the sheet of music was passed on the way here, so only panel 2 is left to do)
expect hint Panel 2 on the wall.
shot iner4
tap closeBtn1
expect item 14
reach zoom33
tap zoom33
expect flag Clue12_saw true
expect hint Panel 2 on the wall.
shot zoom33
reach panel2
tap panel2/N1 *5
tap panel2/N2 *2
tap panel2/N3 *3
tap panel2/N4 *4
expect flag puzzlesolved12 true
expect hint The metronome, and panel 3.
expect noitem 14
reach zoom35
tap zoom35
expect flag Clue13_saw true
shot zoom35
reach panel3
shot zoom36
tap panel3/N1 *2
tap panel3/N2
expect flag puzzlesolved13 true
expect hint The chalkboard, and panel 4.
reach zoom37
tap zoom37
expect flag Clue14_saw true
shot zoom37
tap backbtn
# With puzzles 11 to 13 solved the wall shows its second state, three lamps lit, the desk
# open and emptied, the shelf without its Key.
expect frame wall 2
expect frame wall/lamp3 2
expect frame wall/lamp4 1
expect frame st_deskopen 2
expect frame st_key 2
shot main4b
tap wall/zoom46
shot zoom46
tap panel4/N3 *3
tap panel4/N1 *5
tap panel4/N2 *2
expect flag puzzlesolved14 true
expect hint The niche under the four panels.
expect view main4
expect flag open9 true
expect frame wall 20
expect frame wall/lamp4 2
shot main4c
tap wall/pt1
expect item 15
expect hint The door.
tap door/zoom38
shot zoom38
drag pos1 door3/hit
expect flag key_hit5 true
expect view main4
expect flag open14 true
expect hint
tap door/mc
expect screen game3
expect view main5
expect store level levSec 15
"""

LEVEL15 = START.format(n=15, room="main5") + """
expect hint The desk.
shot main5
reach paper16
shot zoom39
tap paper16/pt1
expect item 16
expect hint The desk.
tap pos1
expect view iner5
expect flag Clue15_saw true
expect hint The GLOBE box on the wall shelf.
shot iner5
tap closeBtn1
reach lock15
shot zoom40
tap lock15/N1 *4
tap lock15/N2 *3
tap lock15/N3
expect flag puzzlesolved15 true
expect noitem 16
tap lock15/pt1
expect item 17
expect hint The star chart, and the map chest.
reach main5
expect flag Clue16_saw true
shot zoom42
tap main5
reach lock16
tap lock16/N1 *2
tap lock16/N3
tap lock16/N4 *3
expect flag puzzlesolved16 true
tap lock16/pt1
expect item 19
expect hint The two Clue Papers in your bar.
tap pos1
expect view iner6
shot iner6
drag pos2 paper/hit
expect flag clue_hit1 true
expect flag Clue17_saw true
expect hint The moon painting, and the telescope panel.
shot iner6b
tap closeBtn1
expect item 17
reach zoom50
tap zoom50
shot zoom50
reach lock17
shot zoom43
tap lock17/N4
tap lock17/N2
tap lock17/N6
expect flag open7 true
tap lock17/pt1
expect item 18
expect hint The clock.
reach clock
shot zoom44
drag pos2 clock/hit
expect flag key_hit6 true
expect hint The two dials of the open clock.
expect frame clock 2
shot zoom44b
tap clock/B1 *6
tap clock/B2 *7
expect flag puzzlesolved17 true
expect noitem 17
tap clock/pt1
expect item 20
expect hint The door.
tap backbtn
# The room shows the desk bare, every box open and emptied, and the clock open.
expect frame st_paper 2
expect frame st_zoom40 2
expect frame st_zoom41 2
expect frame st_zoom43 2
expect frame st_clockopen 2
shot main5c
tap door/zoom45
shot zoom45
drag pos1 door4/hit
expect flag key_hit7 true
expect view main5
expect flag open15 true
expect hint
shot main5b
tap door/mc
# After level 15: the rating page, then scene 4's first room.
expect screen ratepage
tap bck_btn1
expect screen game4
expect store level levSec 16
"""

SCRIPTS = {
    "level11": LEVEL11,
    "level12": LEVEL12,
    "level13": LEVEL13,
    "level14": LEVEL14,
    "level15": LEVEL15,
}

EDGE11 = START.format(n=11, room="main1") + """
expect frame door 1
# The Key first: then the drawer and the Cell Phone.
tap zoom3
tap key1/pt1
tap backbtn
# A lock touched off its answer stays shut until its view is shown again.
tap zoom6
tap cover3/mc
expect flag Clue3_saw true
tap backbtn
tap zoom7
tap lock3/N1
tap lock3/N2 *3
tap lock3/N3 *2
tap lock3/N4
expect flag puzzlesolved3 false
tap backbtn
tap zoom7
tap lock3/N2 *3
tap lock3/N3 *2
tap lock3/N4
expect flag puzzlesolved3 true
tap lock3/pt1
expect item 4
# One Battery in the holder, the view left: the holder comes back open with it in.
tap backbtn
tap zoom8
tap bat/mc
drag pos2 bat/hit
expect flag battery_hit1 true
tap backbtn
tap zoom8
expect frame bat 2
expect frame bat/b1 2
expect frame bat/b2 1
# Leaving for the options page and back: scene 3 comes back to the room, flags kept.
tap setbtn
expect screen optionpage
tap bck_btn4
expect screen game3
expect view main1
expect flag battery_hit1 true
expect flag open10 true
expect item 1
# Clue 1, the cabinet: solved, it moves on to zoom12; shown again, it goes there at once.
tap zoom1
tap cover1/mc
tap backbtn
tap zoom2
tap lock1/N2
tap lock1/N1
tap lock1/N2
tap lock1/N3
tap lock1/N3
tap lock1/N2
tap lock1/N1
tap lock1/N2
expect view zoom12
tap clue2/pt1
expect item 2
tap clue2/zoom4
drag pos1 draw1/hit
tap draw1/pt1
expect item 3
# The Hanger pressed while the phone is examined: only selected, no other inner view.
tap pos2
expect view iner1
tap pos1
expect view iner1
# Closed before its new phone was taken, "iner1" keeps the Cell Phone (3).
tap closeBtn1
expect view zoom4
expect item 3
# Left while "iner2" is open after the Hook was taken: the Hanger is gone on resume.
tap pos1
expect view iner2
tap hanger/mc
tap hanger/pt1
expect item 22
tap setbtn
tap bck_btn4
expect view main1
expect noitem 2
expect item 22
expect item 3
"""

EDGE12 = START.format(n=12, room="main2") + """
tap zoom19
# Showing a close-up records it as the view shown last.
expect store escape currentlabel "zoom19"
tap backbtn
# Puzzle 61: its N4 clicked once keeps it shut until the view is shown again.
tap zoom20
tap backbtn
tap zoom18
tap lock61/N4
tap lock61/N1 *3
tap lock61/N2 *2
tap lock61/N3
expect flag puzzlesolved61 false
tap backbtn
tap zoom18
tap lock61/N1 *3
tap lock61/N2 *2
tap lock61/N3
expect flag puzzlesolved61 true
tap lock61/pt1
expect item 9
# Level 13 chosen on the level page right after: an empty bar, every flag of Data2 false.
tap setbtn
tap selectbtn
tap N13
expect screen game3
expect view main3
expect flag puzzlesolved61 false
expect flag Clue6_saw false
expect noitem 9
"""

EDGE13 = START.format(n=13, room="main3") + """
expect noitem 11
# The seed chest's sequence before the drawer is open: nothing; the next press starts over.
tap zoom24
tap lock8/N1 *4
tap lock8/N2
tap lock8/N3 *2
expect flag puzzlesolved8 false
tap backbtn
# The strips: clicking the picked strip again keeps it picked; the next click swaps.
tap zoom25
tap strips/N1
tap strips/N1
tap strips/N5
tap strips/N2
tap strips/N3
tap strips/N3
tap strips/N4
expect flag open5 true
tap backbtn
tap zoom22
tap lock11/N1
tap lock11/N2 *7
tap lock11/N3 *4
tap lock11/pt1
tap backbtn
tap zoom23
drag pos1 draw2/hit
expect flag Clue8_saw true
tap backbtn
tap zoom24
tap lock8/N1 *4
tap lock8/N2
tap lock8/N3 *2
expect flag puzzlesolved8 true
tap lock8/pt1
tap backbtn
tap zoom26
tap lock9/N1 *2
tap lock9/N2 *2
tap lock9/N3 *7
tap lock9/pt1
expect item 12 2
tap backbtn
# One Triangle placed, the view left: it stays placed and the panel waits for the second.
tap door/zoom28
drag pos1 pw2/hit
tap backbtn
tap door/zoom28
expect frame pw2 1
expect flag symbol_hit1 true
drag pos1 pw2/hit
expect frame pw2 2
# The door buttons before the sign has been read open nothing.
tap pw2/N2
tap pw2/N1
tap pw2/N2
tap pw2/N1
tap pw2/N1
tap pw2/N2
tap pw2/N1
tap pw2/N2
tap pw2/N1
tap pw2/N2
expect flag puzzlesolved10 false
tap backbtn
tap zoom27
tap main3
tap door/zoom28
# 2 1 2 1 then a wrong 2: the count starts again, and that 2 is not a first press.
tap pw2/N2
tap pw2/N1
tap pw2/N2
tap pw2/N1
tap pw2/N2
tap pw2/N2
tap pw2/N1
tap pw2/N2
tap pw2/N1
tap pw2/N1
tap pw2/N2
tap pw2/N1
tap pw2/N2
tap pw2/N1
expect flag puzzlesolved10 false
tap pw2/N2
expect flag puzzlesolved10 true
expect view main3
# Solved, the panel's close-up sends the player straight back to the open door.
tap door/mc
expect view main4
"""

EDGE14 = START.format(n=14, room="main4") + """
expect frame wall 1
tap zoom32
tap draw3/mc
tap backbtn
tap zoom31
tap key13/pt1
tap backbtn
tap zoom32
drag pos1 draw3/hit
tap draw3/pt1
tap backbtn
tap zoom33
tap backbtn
# Panel 2 entered before the Scroll was read: nothing; afterwards it must be entered anew.
tap wall/zoom34
tap panel2/N1 *5
tap panel2/N2 *2
tap panel2/N3 *3
tap panel2/N4 *4
expect flag puzzlesolved12 false
tap pos1
expect flag Clue12_saw1 true
tap closeBtn1
tap panel2/N4
expect flag puzzlesolved12 false
tap backbtn
tap wall/zoom34
# 1 x5, 2 x1, 1 x1, then 2: the lock restarts at that press; the next press begins a run.
tap panel2/N1 *5
tap panel2/N2
tap panel2/N1
tap panel2/N2
tap panel2/N1 *5
tap panel2/N2 *2
tap panel2/N3 *3
tap panel2/N4 *4
expect flag puzzlesolved12 true
expect noitem 14
tap backbtn
# Panel 4 solved while panels 1 and 3 are not: the wall stays on its first state.
tap zoom37
tap backbtn
tap wall/zoom46
tap panel4/N1 *5
tap panel4/N2 *2
tap panel4/N3 *3
expect flag puzzlesolved14 true
expect view main4
expect frame wall 1
# Its close-up now leads straight back to the room.
tap wall/zoom46
expect view main4
tap zoom29
tap tiles/N4
tap tiles/N3
tap tiles/N2
tap tiles/N1
expect flag Clue11_saw true
tap backbtn
tap wall/zoom30
tap panel1/N1 *3
tap panel1/N2 *2
tap panel1/N3 *4
tap panel1/N4
expect flag puzzlesolved11 true
expect frame panel1 3
tap backbtn
tap zoom35
tap backbtn
tap wall/zoom36
tap panel3/N1 *2
tap panel3/N2
tap backbtn
# All four solved: the wall opens the first time the room is shown.
expect flag open9 true
expect frame wall 20
tap wall/pt1
tap door/zoom38
drag pos1 door3/hit
expect flag key_hit5 true
# The lock turns and the player is back in the room, where the door opens.
expect view main4
expect frame door 3
expect store escape currentlabel "main4"
tap door/mc
expect view main5
"""

EDGE15 = START.format(n=15, room="main5") + """
# The six-button lock: 4 4 2 6 does not open it; 4 2 6 afterwards does.
tap zoom43
tap lock17/N4
tap lock17/N4
tap lock17/N2
tap lock17/N6
expect flag open7 false
tap lock17/N4
tap lock17/N2
tap lock17/N6
expect flag open7 true
tap lock17/pt1
expect item 18
tap backbtn
tap zoom44
drag pos1 clock/hit
expect frame clock 2
# Both dials right before clue 17: nothing opens.
tap clock/B1 *6
tap clock/B2 *7
expect flag puzzlesolved17 false
tap backbtn
tap zoom39
tap paper16/pt1
tap pos1
tap closeBtn1
tap backbtn
tap zoom40
tap lock15/N1 *4
tap lock15/N2 *3
tap lock15/N3
tap lock15/pt1
tap backbtn
tap zoom42
tap main5
tap zoom41
tap lock16/N1 *2
tap lock16/N3
tap lock16/N4 *3
tap lock16/pt1
expect item 19
# Clue Paper 19 anywhere but on `paper` does nothing.
tap backbtn
tap door/zoom45
drag pos2 door4/hit
expect item 19
expect flag key_hit7 false
expect frame door4 1
tap backbtn
tap zoom44
tap pos1
expect view iner6
drag pos2 paper/hit
expect flag Clue17_saw true
tap closeBtn1
expect view zoom44
expect item 17
# Back from the inner view the clock is rebuilt: both dials start again.
expect frame clock/N1 1
tap clock/B1 *6
tap clock/B2 *7
expect flag puzzlesolved17 true
expect noitem 17
tap clock/pt1
tap backbtn
tap door/zoom45
drag pos1 door4/hit
expect view main5
expect flag open15 true
tap door/mc
expect screen ratepage
"""

SCRIPTS.update({
    "edge_level11": EDGE11,
    "edge_level12": EDGE12,
    "edge_level13": EDGE13,
    "edge_level14": EDGE14,
    "edge_level15": EDGE15,
})
