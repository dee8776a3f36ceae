#!/usr/bin/env python3
"""Plants one fault at a time and prints the faults no test caught.

Each fault is a small edit of one file (a text to find, its replacement and what the edit
means for a player). The tool makes the edit, rebuilds its own Release build incrementally,
runs the tests of the fault's place (ctest -R), and puts the file back, whatever happens.
A fault that no test caught means a broken room (or shell, or engine) would ship.

    python3 tools/mutate.py                      every place
    python3 tools/mutate.py scene2 shell         some places
    python3 tools/mutate.py --match 'level 7'    faults whose meaning contains the text
    python3 tools/mutate.py --list               the faults, planted nowhere
    python3 tools/mutate.py --from run.log       only the faults a saved run let through
    python3 tools/mutate.py --jobs 5             five faults at a time, each in a copy of its own

It is a developer's tool, not a CI check: a run takes a while (one rebuild per fault). With
--jobs N the tree (tracked and untracked files, as they stand) is copied to build-mutate/jobK/,
each copy with its own build and temporary folders, and the faults are shared out among them;
the tree itself is never touched. The copies are kept, so the next run rebuilds incrementally.
"""
import argparse
import os
import queue
import re
import shutil
import signal
import subprocess
import sys
import threading
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# The tests that guard each place (a ctest -R pattern). Every scene's own tests also run the
# strict table checks and the asset checker.
SCENE_CHECKS = r'|SceneTables|check_assets'
PLACES = {
    'scene1': r'script\.scene1\.|Scene1' + SCENE_CHECKS,
    'scene2': r'script\.scene2\.|Scene2' + SCENE_CHECKS,
    'scene3': r'script\.scene3\.|Scene3' + SCENE_CHECKS,
    'scene4': r'script\.scene4\.|Scene4' + SCENE_CHECKS,
    'shell': r'Shell|script\.shell\.',
    'engine': r'Engine|LockTest',
}

# (file, anchor, find, replacement, meaning). `find` is replaced at its first occurrence
# after `anchor` (which must occur exactly once in the file; '' is the file's start).
SCENE1 = [
    # scenes/scene1/level1.cpp
    ('scenes/scene1/level1.cpp', '"Symbol1copy3_72"', '"handle_taken1"', '"handle_takne1"', 'level 1: pickup flag handle_taken1 misspelt'),
    ('scenes/scene1/level1.cpp', '"Symbol3copy9_80"', '.clue = "Clue1_saw"', '.clue = ""', 'level 1: Symbol3copy9_80 no longer sets Clue1_saw'),
    ('scenes/scene1/level1.cpp', '"Symbol3copy11_82"', '.targets = {3, 6, 5}', '.targets = {3, 6, 6}', 'level 1: Symbol3copy11_82 answer changed'),
    ('scenes/scene1/level1.cpp', '"Symbol3copy11_82"', '.clues = {"Clue1_saw"}', '.clues = {}', 'level 1: Symbol3copy11_82 opens without Clue1_saw seen'),
    ('scenes/scene1/level1.cpp', '"Symbol11copy5_272"', '.clue = "Clue2_saw"', '.clue = ""', 'level 1: Symbol11copy5_272 no longer sets Clue2_saw'),
    ('scenes/scene1/level1.cpp', '"Symbol5copy7_88"', '.targets = {8, 6, 9, 4}', '.targets = {8, 6, 9, 5}', 'level 1: Symbol5copy7_88 answer changed'),
    ('scenes/scene1/level1.cpp', '"Symbol5copy7_88"', '.clues = {"Clue2_saw", "Clue2_saw1"}', '.clues = {"Clue2_saw1"}', 'level 1: Symbol5copy7_88 opens without Clue2_saw seen'),
    ('scenes/scene1/level1.cpp', '"Symbol5copy7_88"', '.clues = {"Clue2_saw", "Clue2_saw1"}', '.clues = {"Clue2_saw"}', 'level 1: Symbol5copy7_88 opens without Clue2_saw1 seen'),
    # scenes/scene1/level2.cpp
    ('scenes/scene1/level2.cpp', '"Symbol2_138"', '"lighter_taken1"', '"lighter_takne1"', 'level 2: pickup flag lighter_taken1 misspelt'),
    ('scenes/scene1/level2.cpp', '"Symbol11_131"', 'step::Sets{"Clue4_saw"}', 'step::Sets{""}', 'level 2: Symbol11_131 no longer sets Clue4_saw'),
    ('scenes/scene1/level2.cpp', '"Symbol17_135"', '.code = {2, 4, 2, 3, 2, 4, 2}', '.code = {2, 4, 2, 3, 2, 4, 3}', 'level 2: Symbol17_135 answer changed'),
    ('scenes/scene1/level2.cpp', '"Symbol17_135"', '.clues = {"Clue4_saw"}', '.clues = {}', 'level 2: Symbol17_135 opens without Clue4_saw seen'),
    ('scenes/scene1/level2.cpp', '"Symbol6copy4_109"', '.clue = "Clue3_saw"', '.clue = ""', 'level 2: Symbol6copy4_109 no longer sets Clue3_saw'),
    ('scenes/scene1/level2.cpp', '"Symbol7copy6_103"', '.clue = "Clue3_saw1"', '.clue = ""', 'level 2: Symbol7copy6_103 no longer sets Clue3_saw1'),
    ('scenes/scene1/level2.cpp', '"Symbol9_111"', '.clue = "Clue3_saw2"', '.clue = ""', 'level 2: Symbol9_111 no longer sets Clue3_saw2'),
    ('scenes/scene1/level2.cpp', '"Symbol10_119"', '.targets = {4, 2, 3, 1, 2, 3}', '.targets = {4, 2, 3, 1, 2, 4}', 'level 2: Symbol10_119 answer changed'),
    ('scenes/scene1/level2.cpp', '"Symbol10_119"', '.clues = {"Clue3_saw", "Clue3_saw1", "Clue3_saw2"}', '.clues = {"Clue3_saw1", "Clue3_saw2"}', 'level 2: Symbol10_119 opens without Clue3_saw seen'),
    ('scenes/scene1/level2.cpp', '"Symbol10_119"', '.clues = {"Clue3_saw", "Clue3_saw1", "Clue3_saw2"}', '.clues = {"Clue3_saw", "Clue3_saw2"}', 'level 2: Symbol10_119 opens without Clue3_saw1 seen'),
    ('scenes/scene1/level2.cpp', '"Symbol10_119"', '.clues = {"Clue3_saw", "Clue3_saw1", "Clue3_saw2"}', '.clues = {"Clue3_saw", "Clue3_saw1"}', 'level 2: Symbol10_119 opens without Clue3_saw2 seen'),
    ('scenes/scene1/level2.cpp', '"Symbol3copy2_262"', '"dooropen"', '""', 'level 2: Symbol3copy2_262 opens without "dooropen"'),
    ('scenes/scene1/level2.cpp', '"Symbol3copy2_262"', 'Input::Lock', 'Input::Keep', 'level 2: Symbol3copy2_262 drops its input lock'),
    ('scenes/scene1/level2.cpp', '"Symbol3copy17_114"', '"dooropen"', '""', 'level 2: Symbol3copy17_114 opens without "dooropen"'),
    # scenes/scene1/level3.cpp
    ('scenes/scene1/level3.cpp', '"Symbol3_165"', '"key_taken2"', '"key_takne2"', 'level 3: pickup flag key_taken2 misspelt'),
    ('scenes/scene1/level3.cpp', '"Symbol4copy7_153"', '.set = {3, 5, 7, 8}', '.set = {3, 5, 7, 9}', 'level 3: Symbol4copy7_153 answer changed'),
    ('scenes/scene1/level3.cpp', '"Symbol4copy7_153"', '.clues = {"Clue5_saw"}', '.clues = {}', 'level 3: Symbol4copy7_153 opens without Clue5_saw seen'),
    ('scenes/scene1/level3.cpp', '"Symbol3copy3_264"', '"dooropen"', '""', 'level 3: Symbol3copy3_264 opens without "dooropen"'),
    ('scenes/scene1/level3.cpp', '"Symbol3copy3_264"', 'Input::Lock', 'Input::Keep', 'level 3: Symbol3copy3_264 drops its input lock'),
    ('scenes/scene1/level3.cpp', '"Symbol3copy6_145"', '"dooropen"', '""', 'level 3: Symbol3copy6_145 opens without "dooropen"'),
    # scenes/scene1/level4.cpp
    ('scenes/scene1/level4.cpp', '"Symbol1copy9_186"', '.clue = "Clue6_saw"', '.clue = ""', 'level 4: Symbol1copy9_186 no longer sets Clue6_saw'),
    ('scenes/scene1/level4.cpp', '"Symbol23copy3_187"', '.targets = {6, 5, 3}', '.targets = {6, 5, 4}', 'level 4: Symbol23copy3_187 answer changed'),
    ('scenes/scene1/level4.cpp', '"Symbol23copy3_187"', '.clues = {"Clue6_saw"}', '.clues = {}', 'level 4: Symbol23copy3_187 opens without Clue6_saw seen'),
    ('scenes/scene1/level4.cpp', '"Symbol23copy3_187"', '"key_taken4"', '"key_takne4"', 'level 4: pickup flag key_taken4 misspelt'),
    ('scenes/scene1/level4.cpp', '"Symbol44_196"', '.clue = "Clue7_saw"', '.clue = ""', 'level 4: Symbol44_196 no longer sets Clue7_saw'),
    ('scenes/scene1/level4.cpp', '"Symbol5copy9_201"', '.code = {5, 4, 2, 3}', '.code = {5, 4, 2, 4}', 'level 4: Symbol5copy9_201 answer changed'),
    ('scenes/scene1/level4.cpp', '"Symbol5copy9_201"', '.clues = {"Clue7_saw", "Clue7_saw1"}', '.clues = {"Clue7_saw1"}', 'level 4: Symbol5copy9_201 opens without Clue7_saw seen'),
    ('scenes/scene1/level4.cpp', '"Symbol5copy9_201"', '.clues = {"Clue7_saw", "Clue7_saw1"}', '.clues = {"Clue7_saw"}', 'level 4: Symbol5copy9_201 opens without Clue7_saw1 seen'),
    ('scenes/scene1/level4.cpp', '"Symbol15copy5_265"', 'Input::Lock', 'Input::Keep', 'level 4: Symbol15copy5_265 drops its input lock'),
    ('scenes/scene1/level4.cpp', '"Symbol15copy2_180"', '"dooropen"', '""', 'level 4: Symbol15copy2_180 opens without "dooropen"'),
    # scenes/scene1/level5.cpp
    ('scenes/scene1/level5.cpp', '"Symbol7_248"', '"tray_taken1"', '"tray_takne1"', 'level 5: pickup flag tray_taken1 misspelt'),
    ('scenes/scene1/level5.cpp', '"Symbol47_276"', '.clue = "Clue8_saw"', '.clue = ""', 'level 5: Symbol47_276 no longer sets Clue8_saw'),
    ('scenes/scene1/level5.cpp', '"Symbol12copy3_235"', '.targets = {3, 6, 5}', '.targets = {3, 6, 6}', 'level 5: Symbol12copy3_235 answer changed'),
    ('scenes/scene1/level5.cpp', '"Symbol12copy3_235"', '.clues = {"Clue8_saw"}', '.clues = {}', 'level 5: Symbol12copy3_235 opens without Clue8_saw seen'),
    ('scenes/scene1/level5.cpp', '"Symbol12copy3_235"', '.clue = "Clue9_saw"', '.clue = ""', 'level 5: Symbol12copy3_235 no longer sets Clue9_saw'),
    # (Symbol46copy3_266, the small copy of the panel on the wall of main5, has no faults here:
    # the zoom32 hotspot covers its buttons, so no player can ever press them.)
    ('scenes/scene1/level5.cpp', '"Symbol46copy_250"', '.clues = {"Clue9_saw"}', '.clues = {}', 'level 5: Symbol46copy_250 opens without Clue9_saw seen'),
    ('scenes/scene1/level5.cpp', '"Symbol46copy_250"', '.code = {3, 6, 1, 5}', '.code = {3, 6, 1, 6}', 'level 5: Symbol46copy_250 answer changed'),
    ('scenes/scene1/level5.cpp', '"Symbol15copy6_267"', 'Input::Lock', 'Input::Keep', 'level 5: Symbol15copy6_267 drops its input lock'),
]

SCENE2 = [
    # scenes/scene2/level6.cpp
    ('scenes/scene2/level6.cpp', '"Symbol10copy_507"', '.clue = "Clue1_saw"', '.clue = ""', 'level 6: Symbol10copy_507 no longer sets Clue1_saw'),
    ('scenes/scene2/level6.cpp', '"Symbol17copy6_330"', '"key_taken1"', '"key_takne1"', 'level 6: pickup flag key_taken1 misspelt'),
    ('scenes/scene2/level6.cpp', '"Symbol1copy6_501"', 'Input::Lock', 'Input::Keep', 'level 6: Symbol1copy6_501 drops its input lock'),
    ('scenes/scene2/level6.cpp', '"Symbol4copy2_331"', '.targets = {3, 1, 1, 2}', '.targets = {3, 1, 1, 3}', 'level 6: Symbol4copy2_331 answer changed'),
    ('scenes/scene2/level6.cpp', '"Symbol4copy2_331"', '.clues = {"Clue1_saw"}', '.clues = {}', 'level 6: Symbol4copy2_331 opens without Clue1_saw seen'),
    # scenes/scene2/level7.cpp
    ('scenes/scene2/level7.cpp', '"Symbol4copy4_356"', '.targets = {6, 3, 8}', '.targets = {6, 3, 9}', 'level 7: Symbol4copy4_356 answer changed'),
    ('scenes/scene2/level7.cpp', '"Symbol4copy4_356"', '.clues = {"Clue2_saw", "Clue2_saw1"}', '.clues = {"Clue2_saw1"}', 'level 7: Symbol4copy4_356 opens without Clue2_saw seen'),
    ('scenes/scene2/level7.cpp', '"Symbol4copy4_356"', '.clues = {"Clue2_saw", "Clue2_saw1"}', '.clues = {"Clue2_saw"}', 'level 7: Symbol4copy4_356 opens without Clue2_saw1 seen'),
    ('scenes/scene2/level7.cpp', '"Symbol4copy4_356"', '"clue_taken2"', '"clue_takne2"', 'level 7: pickup flag clue_taken2 misspelt'),
    ('scenes/scene2/level7.cpp', '"Symbol2copy11_342"', '.targets = {6, 3, 2, 2}', '.targets = {6, 3, 2, 3}', 'level 7: Symbol2copy11_342 answer changed'),
    ('scenes/scene2/level7.cpp', '"Symbol2copy11_342"', '.clues = {"Clue3_saw"}', '.clues = {}', 'level 7: Symbol2copy11_342 opens without Clue3_saw seen'),
    ('scenes/scene2/level7.cpp', '"Symbol23copy6_362"', '.clue = "Clue2_saw"', '.clue = ""', 'level 7: Symbol23copy6_362 no longer sets Clue2_saw'),
    # scenes/scene2/level8.cpp
    ('scenes/scene2/level8.cpp', '"Timeline_385"', '.targets = {3, 7, 8, 2}', '.targets = {3, 7, 8, 3}', 'level 8: Timeline_385 answer changed'),
    ('scenes/scene2/level8.cpp', '"Timeline_385"', '.clues = {"Clue4_saw"}', '.clues = {}', 'level 8: Timeline_385 opens without Clue4_saw seen'),
    ('scenes/scene2/level8.cpp', '"Timeline_385"', '"key_taken3"', '"key_takne3"', 'level 8: pickup flag key_taken3 misspelt'),
    ('scenes/scene2/level8.cpp', '"Symbol41_393"', 'Input::Lock', 'Input::Keep', 'level 8: Symbol41_393 drops its input lock'),
    ('scenes/scene2/level8.cpp', '"Symbol43copy_395"', '.targets = {2, 3, 4, 1}', '.targets = {2, 3, 4, 2}', 'level 8: Symbol43copy_395 answer changed'),
    ('scenes/scene2/level8.cpp', '"Symbol43copy_395"', '.clues = {"Clue12_saw"}', '.clues = {}', 'level 8: Symbol43copy_395 opens without Clue12_saw seen'),
    ('scenes/scene2/level8.cpp', '"Symbol7copy8_430"', '"dooropen"', '""', 'level 8: Symbol7copy8_430 opens without "dooropen"'),
    ('scenes/scene2/level8.cpp', '"Symbol3copy18_382"', '.clue = "Clue4_saw"', '.clue = ""', 'level 8: Symbol3copy18_382 no longer sets Clue4_saw'),
    ('scenes/scene2/level8.cpp', '"Symbol1copy7_367"', '.targets = {1, 5, 9, 4}', '.targets = {1, 5, 9, 5}', 'level 8: Symbol1copy7_367 answer changed'),
    ('scenes/scene2/level8.cpp', '"Symbol19copy5_512"', '.clue = "Clue13_saw"', '.clue = ""', 'level 8: Symbol19copy5_512 no longer sets Clue13_saw'),
    ('scenes/scene2/level8.cpp', '"Symbol113_503"', '.code = {1, 7, 2, 9, 3}', '.code = {1, 7, 2, 9, 4}', 'level 8: Symbol113_503 answer changed'),
    ('scenes/scene2/level8.cpp', '"Symbol113_503"', '.clues = {"Clue13_saw"}', '.clues = {}', 'level 8: Symbol113_503 opens without Clue13_saw seen'),
    # scenes/scene2/level9.cpp
    ('scenes/scene2/level9.cpp', '"Symbol1_453"', '"toy_taken1"', '"toy_takne1"', 'level 9: pickup flag toy_taken1 misspelt'),
    ('scenes/scene2/level9.cpp', '"Symbol46copy2_444"', 'Input::Lock', 'Input::Keep', 'level 9: Symbol46copy2_444 drops its input lock'),
    ('scenes/scene2/level9.cpp', '"Symbol46copy2_444"', '.clue = "Clue6_saw"', '.clue = ""', 'level 9: Symbol46copy2_444 no longer sets Clue6_saw'),
    ('scenes/scene2/level9.cpp', '"Symbol50_442"', '.code = {1, 1, 1, 2, 2, 1, 2}', '.code = {1, 1, 1, 2, 2, 1, 3}', 'level 9: Symbol50_442 answer changed'),
    ('scenes/scene2/level9.cpp', '"Symbol50_442"', '.clues = {"Clue6_saw"}', '.clues = {}', 'level 9: Symbol50_442 opens without Clue6_saw seen'),
    ('scenes/scene2/level9.cpp', '"Symbol48copy2_504"', '.targets = {2, 3, 1, 4}', '.targets = {2, 3, 1, 5}', 'level 9: Symbol48copy2_504 answer changed'),
    ('scenes/scene2/level9.cpp', '"Symbol48copy_445"', '.targets = {4, 1, 3, 2}', '.targets = {4, 1, 3, 3}', 'level 9: Symbol48copy_445 answer changed'),
    ('scenes/scene2/level9.cpp', '', '.delayMs = 100', '.delayMs = 0', 'level 9: a filled holder moves on without its delay'),
    # scenes/scene2/level10.cpp
    ('scenes/scene2/level10.cpp', '"Symbol6copy11_479"', '"fire_taken1"', '"fire_takne1"', 'level 10: pickup flag fire_taken1 misspelt'),
    ('scenes/scene2/level10.cpp', '"Symbol103copy_523"', 'Input::Lock', 'Input::Keep', 'level 10: Symbol103copy_523 drops its input lock'),
    ('scenes/scene2/level10.cpp', '"Symbol81_482"', '.clue = "Clue11_saw"', '.clue = ""', 'level 10: Symbol81_482 no longer sets Clue11_saw'),
    ('scenes/scene2/level10.cpp', '"Symbol71_463"', '.targets = {4, 6, 2}', '.targets = {4, 6, 3}', 'level 10: Symbol71_463 answer changed'),
    ('scenes/scene2/level10.cpp', '"Symbol71_463"', '.clues = {"Clue8_saw"}', '.clues = {}', 'level 10: Symbol71_463 opens without Clue8_saw seen'),
    ('scenes/scene2/level10.cpp', '"Symbol71copy_467"', '.targets = {4, 4, 3, 3}', '.targets = {4, 4, 3, 4}', 'level 10: Symbol71copy_467 answer changed'),
    ('scenes/scene2/level10.cpp', '"Symbol71copy_467"', '.clues = {"Clue9_saw", "Clue9_saw1"}', '.clues = {"Clue9_saw1"}', 'level 10: Symbol71copy_467 opens without Clue9_saw seen'),
    ('scenes/scene2/level10.cpp', '"Symbol71copy_467"', '.clues = {"Clue9_saw", "Clue9_saw1"}', '.clues = {"Clue9_saw"}', 'level 10: Symbol71copy_467 opens without Clue9_saw1 seen'),
    ('scenes/scene2/level10.cpp', '"Symbol75_506"', '.code = {3, 7, 5, 3}', '.code = {3, 7, 5, 4}', 'level 10: Symbol75_506 answer changed'),
    ('scenes/scene2/level10.cpp', '"Symbol75_506"', '.clues = {"Clue10_saw"}', '.clues = {}', 'level 10: Symbol75_506 opens without Clue10_saw seen'),
    ('scenes/scene2/level10.cpp', '"Symbol77_474"', '.show = PartShow::Opaque', '.show = PartShow::Visible', 'level 10: a placed part is left transparent'),
    ('scenes/scene2/level10.cpp', '"Symbol76_472"', '.targets = {4, 7, 8}', '.targets = {4, 7, 9}', 'level 10: Symbol76_472 answer changed'),
    ('scenes/scene2/level10.cpp', '"Symbol76_472"', '.clues = {"Clue11_saw"}', '.clues = {}', 'level 10: Symbol76_472 opens without Clue11_saw seen'),
    ('scenes/scene2/level10.cpp', '"Symbol4copy8_493"', '"dooropen"', '""', 'level 10: Symbol4copy8_493 opens without "dooropen"'),
    ('scenes/scene2/level10.cpp', '', '.delayMs = 200', '.delayMs = 0', 'level 10: a filled holder moves on without its delay'),
    ('scenes/scene2/level10.cpp', '.choice = PartChoice::ByItem,', '.show = PartShow::Opaque', '.show = PartShow::Visible', 'level 10: a placed part is left transparent'),
    ('scenes/scene2/level10.cpp', '.choice = PartChoice::ByItem,', '.delayMs = 200', '.delayMs = 0', 'level 10: a filled holder moves on without its delay'),
]

SCENE3 = [
    # scenes/scene3/level11.cpp
    ('scenes/scene3/level11.cpp', '"xvxvxv_750"', '.clue = "Clue1_saw"', '.clue = ""', 'level 11: xvxvxv_750 no longer sets Clue1_saw'),
    ('scenes/scene3/level11.cpp', '"Symbol47_598"', '.clue = "Clue3_saw"', '.clue = ""', 'level 11: Symbol47_598 no longer sets Clue3_saw'),
    ('scenes/scene3/level11.cpp', '"Symbol1copy36_605"', '"key_taken1"', '"key_takne1"', 'level 11: pickup flag key_taken1 misspelt'),
    ('scenes/scene3/level11.cpp', '"Symbol20copy7_566"', '.targets = {3, 4, 2, 1}', '.targets = {3, 4, 2, 2}', 'level 11: Symbol20copy7_566 answer changed'),
    ('scenes/scene3/level11.cpp', '"Symbol20copy7_566"', '.clues = {"Clue2_saw"}', '.clues = {}', 'level 11: Symbol20copy7_566 opens without Clue2_saw seen'),
    ('scenes/scene3/level11.cpp', '"Symbol49_584"', '.targets = {1, 4, 3, 2}', '.targets = {1, 4, 3, 3}', 'level 11: Symbol49_584 answer changed'),
    ('scenes/scene3/level11.cpp', '"Symbol49_584"', '.clues = {"Clue3_saw"}', '.clues = {}', 'level 11: Symbol49_584 opens without Clue3_saw seen'),
    ('scenes/scene3/level11.cpp', '"Symbol53_591"', '.targets = {10, 9, 8, 6}', '.targets = {10, 9, 8, 7}', 'level 11: Symbol53_591 answer changed'),
    ('scenes/scene3/level11.cpp', '"Symbol53_591"', '.clues = {"Clue4_saw"}', '.clues = {}', 'level 11: Symbol53_591 opens without Clue4_saw seen'),
    ('scenes/scene3/level11.cpp', '"Symbol58_764"', 'Input::Lock', 'Input::Keep', 'level 11: Symbol58_764 drops its input lock'),
    ('scenes/scene3/level11.cpp', '"Symbol37copy_751"', '.code = {2, 1, 2, 3, 3, 2, 1, 2}', '.code = {2, 1, 2, 3, 3, 2, 1, 3}', 'level 11: Symbol37copy_751 answer changed'),
    ('scenes/scene3/level11.cpp', '"Symbol37copy_751"', '.clues = {"Clue1_saw"}', '.clues = {}', 'level 11: Symbol37copy_751 opens without Clue1_saw seen'),
    ('scenes/scene3/level11.cpp', '"Symbol32copy7_574"', '.clue = "Clue2_saw"', '.clue = ""', 'level 11: Symbol32copy7_574 no longer sets Clue2_saw'),
    ('scenes/scene3/level11.cpp', '"Symbol52_601"', '.clue = "Clue4_saw"', '.clue = ""', 'level 11: Symbol52_601 no longer sets Clue4_saw'),
    ('scenes/scene3/level11.cpp', '', '.delayMs = 200', '.delayMs = 0', 'level 11: a filled holder moves on without its delay'),
    # scenes/scene3/level12.cpp
    ('scenes/scene3/level12.cpp', '"Symbol6copy15_647"', '"knife_taken1"', '"knife_takne1"', 'level 12: pickup flag knife_taken1 misspelt'),
    ('scenes/scene3/level12.cpp', '"Symbol66_606"', '.clue = "Clue5_saw"', '.clue = ""', 'level 12: Symbol66_606 no longer sets Clue5_saw'),
    ('scenes/scene3/level12.cpp', '"Symbol71_614"', '.targets = {4, 8, 6, 3}', '.targets = {4, 8, 6, 4}', 'level 12: Symbol71_614 answer changed'),
    ('scenes/scene3/level12.cpp', '"Symbol71_614"', '.clues = {"Clue5_saw"}', '.clues = {}', 'level 12: Symbol71_614 opens without Clue5_saw seen'),
    ('scenes/scene3/level12.cpp', '"Symbol70_608"', '.targets = {4, 3, 2, 1}', '.targets = {4, 3, 2, 2}', 'level 12: Symbol70_608 answer changed'),
    ('scenes/scene3/level12.cpp', '"Symbol70_608"', '.clues = {"Clue6_saw"}', '.clues = {}', 'level 12: Symbol70_608 opens without Clue6_saw seen'),
    ('scenes/scene3/level12.cpp', '"Symbol81_628"', '.clue = "Clue7_saw"', '.clue = ""', 'level 12: Symbol81_628 no longer sets Clue7_saw'),
    ('scenes/scene3/level12.cpp', '"Symbol83_629"', '.targets = {5, 7, 3, 6}', '.targets = {5, 7, 3, 7}', 'level 12: Symbol83_629 answer changed'),
    ('scenes/scene3/level12.cpp', '"Symbol83_629"', '.clues = {"Clue7_saw"}', '.clues = {}', 'level 12: Symbol83_629 opens without Clue7_saw seen'),
    ('scenes/scene3/level12.cpp', '"Symbol91_646"', 'Input::Lock', 'Input::Keep', 'level 12: Symbol91_646 drops its input lock'),
    ('scenes/scene3/level12.cpp', '"Symbol73_620"', '.clues = {"Clue6_saw"}', '.clues = {}', 'level 12: Symbol73_620 opens without Clue6_saw seen'),
    ('scenes/scene3/level12.cpp', '"Symbol86_759"', '.code = {6, 4, 9}', '.code = {6, 4, 0}', 'level 12: Symbol86_759 answer changed'),
    ('scenes/scene3/level12.cpp', '', '.show = PartShow::Opaque', '.show = PartShow::Visible', 'level 12: a placed part is left transparent'),
    ('scenes/scene3/level12.cpp', '', '.delayMs = 200', '.delayMs = 0', 'level 12: a filled holder moves on without its delay'),
    # scenes/scene3/level13.cpp
    ('scenes/scene3/level13.cpp', '"xvxxdvxdv_654"', '.targets = {2, 8, 5}', '.targets = {2, 8, 6}', 'level 13: xvxxdvxdv_654 answer changed'),
    ('scenes/scene3/level13.cpp', '"xvxxdvxdv_654"', '"key_taken3"', '"key_takne3"', 'level 13: pickup flag key_taken3 misspelt'),
    ('scenes/scene3/level13.cpp', '"Symbol100_675"', 'Input::Lock', 'Input::Keep', 'level 13: Symbol100_675 drops its input lock'),
    ('scenes/scene3/level13.cpp', '"Symbol100_675"', '.clue = "Clue8_saw"', '.clue = ""', 'level 13: Symbol100_675 no longer sets Clue8_saw'),
    ('scenes/scene3/level13.cpp', '"Symbol101_676"', '.code = {1, 1, 1, 1, 2, 3, 3}', '.code = {1, 1, 1, 1, 2, 3, 4}', 'level 13: Symbol101_676 answer changed'),
    ('scenes/scene3/level13.cpp', '"Symbol101_676"', '.clues = {"Clue8_saw"}', '.clues = {}', 'level 13: Symbol101_676 opens without Clue8_saw seen'),
    ('scenes/scene3/level13.cpp', '"Symbol118_669"', '.targets = {3, 3, 8}', '.targets = {3, 3, 9}', 'level 13: Symbol118_669 answer changed'),
    ('scenes/scene3/level13.cpp', '"Symbol118_669"', '.clues = {"Clue9_saw"}', '.clues = {}', 'level 13: Symbol118_669 opens without Clue9_saw seen'),
    ('scenes/scene3/level13.cpp', '"Symbol106_657"', '.clue = "Clue9_saw"', '.clue = ""', 'level 13: Symbol106_657 no longer sets Clue9_saw'),
    ('scenes/scene3/level13.cpp', '"Symbol120copy3_760"', '.code = {2, 1, 2, 1, 1, 2, 1, 2, 1, 2}', '.code = {2, 1, 2, 1, 1, 2, 1, 2, 1, 3}', 'level 13: Symbol120copy3_760 answer changed'),
    ('scenes/scene3/level13.cpp', '"Symbol120copy3_760"', '.clues = {"Clue10_saw"}', '.clues = {}', 'level 13: Symbol120copy3_760 opens without Clue10_saw seen'),
    ('scenes/scene3/level13.cpp', '', '.show = PartShow::Opaque', '.show = PartShow::Visible', 'level 13: a placed part is left transparent'),
    ('scenes/scene3/level13.cpp', '', '.delayMs = 200', '.delayMs = 0', 'level 13: a filled holder moves on without its delay'),
    # scenes/scene3/level14.cpp
    ('scenes/scene3/level14.cpp', '"Symbol127_696"', '.code = {1, 1, 1, 2, 2, 3, 3, 3, 3, 4}', '.code = {1, 1, 1, 2, 2, 3, 3, 3, 3, 5}', 'level 14: Symbol127_696 answer changed'),
    ('scenes/scene3/level14.cpp', '"Symbol127_696"', '.clues = {"Clue11_saw"}', '.clues = {}', 'level 14: Symbol127_696 opens without Clue11_saw seen'),
    ('scenes/scene3/level14.cpp', '"Symbol15_719"', '"key_taken4"', '"key_takne4"', 'level 14: pickup flag key_taken4 misspelt'),
    ('scenes/scene3/level14.cpp', '"Symbol161_712"', '.clues = {"Clue13_saw"}', '.clues = {}', 'level 14: Symbol161_712 opens without Clue13_saw seen'),
    ('scenes/scene3/level14.cpp', '"Symbol161_712"', '.targets = {3, 2, 1}', '.targets = {3, 2, 2}', 'level 14: Symbol161_712 answer changed'),
    ('scenes/scene3/level14.cpp', '"Symbol166copy_690"', '"dooropen"', '""', 'level 14: Symbol166copy_690 opens without "dooropen"'),
    ('scenes/scene3/level14.cpp', '"Symbol126_681"', '.clue = "Clue11_saw"', '.clue = ""', 'level 14: Symbol126_681 no longer sets Clue11_saw'),
    ('scenes/scene3/level14.cpp', '"Symbol146_687"', 'Input::Lock', 'Input::Keep', 'level 14: Symbol146_687 drops its input lock'),
    ('scenes/scene3/level14.cpp', '"Symbol151_703"', '.targets = {5, 2, 3, 4}', '.targets = {5, 2, 3, 5}', 'level 14: Symbol151_703 answer changed'),
    ('scenes/scene3/level14.cpp', '"Symbol151_703"', '.clues = {"Clue12_saw", "Clue12_saw1"}', '.clues = {"Clue12_saw1"}', 'level 14: Symbol151_703 opens without Clue12_saw seen'),
    ('scenes/scene3/level14.cpp', '"Symbol151_703"', '.clues = {"Clue12_saw", "Clue12_saw1"}', '.clues = {"Clue12_saw"}', 'level 14: Symbol151_703 opens without Clue12_saw1 seen'),
    ('scenes/scene3/level14.cpp', '"Symbol26copy5_763"', '.targets = {5, 2, 3}', '.targets = {5, 2, 4}', 'level 14: Symbol26copy5_763 answer changed'),
    ('scenes/scene3/level14.cpp', '"Symbol26copy5_763"', '.clues = {"Clue14_saw"}', '.clues = {}', 'level 14: Symbol26copy5_763 opens without Clue14_saw seen'),
    # scenes/scene3/level15.cpp
    ('scenes/scene3/level15.cpp', '"Symbol21_746"', '"clue_taken2"', '"clue_takne2"', 'level 15: pickup flag clue_taken2 misspelt'),
    ('scenes/scene3/level15.cpp', '"Symbol171_721"', '.targets = {5, 4, 2}', '.targets = {5, 4, 3}', 'level 15: Symbol171_721 answer changed'),
    ('scenes/scene3/level15.cpp', '"Symbol171_721"', '.clues = {"Clue15_saw"}', '.clues = {}', 'level 15: Symbol171_721 opens without Clue15_saw seen'),
    ('scenes/scene3/level15.cpp', '"Symbol189_729"', '.targets = {3, 1, 2, 4}', '.targets = {3, 1, 2, 5}', 'level 15: Symbol189_729 answer changed'),
    ('scenes/scene3/level15.cpp', '"Symbol189_729"', '.clues = {"Clue16_saw"}', '.clues = {}', 'level 15: Symbol189_729 opens without Clue16_saw seen'),
    ('scenes/scene3/level15.cpp', '"Symbol194_773"', '.clue = "Clue17_saw"', '.clue = ""', 'level 15: Symbol194_773 no longer sets Clue17_saw'),
    ('scenes/scene3/level15.cpp', '"Symbol174_726"', '.code = {4, 2, 6}', '.code = {4, 2, 7}', 'level 15: Symbol174_726 answer changed'),
    ('scenes/scene3/level15.cpp', '"Symbol204_745"', '"dooropen"', '""', 'level 15: Symbol204_745 opens without "dooropen"'),
    ('scenes/scene3/level15.cpp', '"Symbol204_745"', 'Input::Lock', 'Input::Keep', 'level 15: Symbol204_745 drops its input lock'),
    ('scenes/scene3/level15.cpp', '"Symbol196_738"', '.targets = {7, 8}', '.targets = {7, 9}', 'level 15: Symbol196_738 answer changed'),
    ('scenes/scene3/level15.cpp', '"Symbol196_738"', '.clues = {"Clue17_saw"}', '.clues = {}', 'level 15: Symbol196_738 opens without Clue17_saw seen'),
]

SCENE4 = [
    # scenes/scene4/level16.cpp
    ('scenes/scene4/level16.cpp', '"Symbol6copy19_834"', '.code = {3, 1, 3, 2, 3, 1, 2, 2, 1}', '.code = {3, 1, 3, 2, 3, 1, 2, 2, 2}', 'level 16: Symbol6copy19_834 answer changed'),
    ('scenes/scene4/level16.cpp', '"Symbol6copy19_834"', '.clues = {"Clue1_saw", "Clue1_saw1", "Clue1_saw2"}', '.clues = {"Clue1_saw1", "Clue1_saw2"}', 'level 16: Symbol6copy19_834 opens without Clue1_saw seen'),
    ('scenes/scene4/level16.cpp', '"Symbol6copy19_834"', '.clues = {"Clue1_saw", "Clue1_saw1", "Clue1_saw2"}', '.clues = {"Clue1_saw", "Clue1_saw2"}', 'level 16: Symbol6copy19_834 opens without Clue1_saw1 seen'),
    ('scenes/scene4/level16.cpp', '"Symbol6copy19_834"', '.clues = {"Clue1_saw", "Clue1_saw1", "Clue1_saw2"}', '.clues = {"Clue1_saw", "Clue1_saw1"}', 'level 16: Symbol6copy19_834 opens without Clue1_saw2 seen'),
    ('scenes/scene4/level16.cpp', '"Symbol6copy19_834"', '"needle_taken1"', '"needle_takne1"', 'level 16: pickup flag needle_taken1 misspelt'),
    ('scenes/scene4/level16.cpp', '"Symbol6copy_841"', '.targets = {8, 4, 10, 6}', '.targets = {8, 4, 10, 7}', 'level 16: Symbol6copy_841 answer changed'),
    ('scenes/scene4/level16.cpp', '"Symbol6copy_841"', '.clues = {"Clue3_saw", "Clue3_saw1"}', '.clues = {"Clue3_saw1"}', 'level 16: Symbol6copy_841 opens without Clue3_saw seen'),
    ('scenes/scene4/level16.cpp', '"Symbol6copy_841"', '.clues = {"Clue3_saw", "Clue3_saw1"}', '.clues = {"Clue3_saw"}', 'level 16: Symbol6copy_841 opens without Clue3_saw1 seen'),
    ('scenes/scene4/level16.cpp', '"Symbol17copy15_900"', 'Input::Lock', 'Input::Keep', 'level 16: Symbol17copy15_900 drops its input lock'),
    ('scenes/scene4/level16.cpp', '"Symbol13copy17_904"', '.clue = "Clue2_saw"', '.clue = ""', 'level 16: Symbol13copy17_904 no longer sets Clue2_saw'),
    ('scenes/scene4/level16.cpp', '"Symbol14copy9_907"', '.clue = "Clue2_saw1"', '.clue = ""', 'level 16: Symbol14copy9_907 no longer sets Clue2_saw1'),
    ('scenes/scene4/level16.cpp', '"Symbol6copy20_819"', '.clue = "Clue3_saw"', '.clue = ""', 'level 16: Symbol6copy20_819 no longer sets Clue3_saw'),
    ('scenes/scene4/level16.cpp', '"Symbol6copy20_819"', '.targets = {8, 10}', '.targets = {8, 1}', 'level 16: Symbol6copy20_819 answer changed'),
    ('scenes/scene4/level16.cpp', '"Symbol6copy20_819"', '.clues = {"Clue2_saw", "Clue2_saw1"}', '.clues = {"Clue2_saw1"}', 'level 16: Symbol6copy20_819 opens without Clue2_saw seen'),
    ('scenes/scene4/level16.cpp', '"Symbol6copy20_819"', '.clues = {"Clue2_saw", "Clue2_saw1"}', '.clues = {"Clue2_saw"}', 'level 16: Symbol6copy20_819 opens without Clue2_saw1 seen'),
    # scenes/scene4/level17.cpp
    ('scenes/scene4/level17.cpp', '"Symbol37copy2_1145"', '.clue = "Clue5_saw1"', '.clue = ""', 'level 17: Symbol37copy2_1145 no longer sets Clue5_saw1'),
    ('scenes/scene4/level17.cpp', '"Symbol23copy16_925"', '"clue_taken1"', '"clue_takne1"', 'level 17: pickup flag clue_taken1 misspelt'),
    ('scenes/scene4/level17.cpp', '"Symbol35copy_926"', '.code = {1, 1, 2, 2, 1, 2}', '.code = {1, 1, 2, 2, 1, 3}', 'level 17: Symbol35copy_926 answer changed'),
    ('scenes/scene4/level17.cpp', '"Symbol35copy_926"', '.clues = {"Clue5_saw", "Clue5_saw1"}', '.clues = {"Clue5_saw1"}', 'level 17: Symbol35copy_926 opens without Clue5_saw seen'),
    ('scenes/scene4/level17.cpp', '"Symbol35copy_926"', '.clues = {"Clue5_saw", "Clue5_saw1"}', '.clues = {"Clue5_saw"}', 'level 17: Symbol35copy_926 opens without Clue5_saw1 seen'),
    ('scenes/scene4/level17.cpp', '"Symbol35copy5_969"', '.targets = {8, 4, 6, 2}', '.targets = {8, 4, 6, 3}', 'level 17: Symbol35copy5_969 answer changed'),
    ('scenes/scene4/level17.cpp', '"Symbol35copy5_969"', '.clues = {"Clue7_saw"}', '.clues = {}', 'level 17: Symbol35copy5_969 opens without Clue7_saw seen'),
    ('scenes/scene4/level17.cpp', '"Symbol43copy4_908"', '.clue = "Clue7_saw"', '.clue = ""', 'level 17: Symbol43copy4_908 no longer sets Clue7_saw'),
    ('scenes/scene4/level17.cpp', '"Symbol42copy2_943"', '.code = {4, 3, 11, 5, 1}', '.code = {4, 3, 11, 5, 2}', 'level 17: Symbol42copy2_943 answer changed'),
    ('scenes/scene4/level17.cpp', '"Symbol42copy2_943"', '.clue = "Clue6_saw"', '.clue = ""', 'level 17: Symbol42copy2_943 no longer sets Clue6_saw'),
    ('scenes/scene4/level17.cpp', '', '.show = PartShow::Opaque', '.show = PartShow::Visible', 'level 17: a placed part is left transparent'),
    ('scenes/scene4/level17.cpp', '', '.delayMs = 200', '.delayMs = 0', 'level 17: a filled holder moves on without its delay'),
    # scenes/scene4/level18.cpp
    ('scenes/scene4/level18.cpp', '"Symbol57copy2_981"', '.clue = "Clue8_saw"', '.clue = ""', 'level 18: Symbol57copy2_981 no longer sets Clue8_saw'),
    ('scenes/scene4/level18.cpp', '"Symbol60copy6_982"', '.targets = {5, 5, 5}', '.targets = {5, 5, 6}', 'level 18: Symbol60copy6_982 answer changed'),
    ('scenes/scene4/level18.cpp', '"Symbol60copy6_982"', '.clues = {"Clue8_saw"}', '.clues = {}', 'level 18: Symbol60copy6_982 opens without Clue8_saw seen'),
    ('scenes/scene4/level18.cpp', '"Symbol60copy6_982"', '"book_taken1"', '"book_takne1"', 'level 18: pickup flag book_taken1 misspelt'),
    ('scenes/scene4/level18.cpp', '"Symbol10copy18_1146"', '.clue = "Clue9_saw1"', '.clue = ""', 'level 18: Symbol10copy18_1146 no longer sets Clue9_saw1'),
    ('scenes/scene4/level18.cpp', '"Symbol62copy6_992"', '.targets = {3, 6, 4, 2}', '.targets = {3, 6, 4, 3}', 'level 18: Symbol62copy6_992 answer changed'),
    ('scenes/scene4/level18.cpp', '"Symbol62copy6_992"', '.clues = {"Clue9_saw", "Clue9_saw1"}', '.clues = {"Clue9_saw1"}', 'level 18: Symbol62copy6_992 opens without Clue9_saw seen'),
    ('scenes/scene4/level18.cpp', '"Symbol62copy6_992"', '.clues = {"Clue9_saw", "Clue9_saw1"}', '.clues = {"Clue9_saw"}', 'level 18: Symbol62copy6_992 opens without Clue9_saw1 seen'),
    ('scenes/scene4/level18.cpp', '"Symbol63copy6_999"', '.targets = {3, 4, 5, 9}', '.targets = {3, 4, 5, 0}', 'level 18: Symbol63copy6_999 answer changed'),
    ('scenes/scene4/level18.cpp', '"Symbol35_980"', 'Input::Lock', 'Input::Keep', 'level 18: Symbol35_980 drops its input lock'),
    # scenes/scene4/level19.cpp
    ('scenes/scene4/level19.cpp', '"Symbol71copy2_1006"', '.clue = "Clue11_saw"', '.clue = ""', 'level 19: Symbol71copy2_1006 no longer sets Clue11_saw'),
    ('scenes/scene4/level19.cpp', '"Symbol71copy_1013"', '.clue = "Clue11_saw1"', '.clue = ""', 'level 19: Symbol71copy_1013 no longer sets Clue11_saw1'),
    ('scenes/scene4/level19.cpp', '"Symbol73copy2_1016"', '.targets = {10, 8, 4}', '.targets = {10, 8, 5}', 'level 19: Symbol73copy2_1016 answer changed'),
    ('scenes/scene4/level19.cpp', '"Symbol73copy2_1016"', '.clues = {"Clue11_saw", "Clue11_saw1"}', '.clues = {"Clue11_saw1"}', 'level 19: Symbol73copy2_1016 opens without Clue11_saw seen'),
    ('scenes/scene4/level19.cpp', '"Symbol73copy2_1016"', '.clues = {"Clue11_saw", "Clue11_saw1"}', '.clues = {"Clue11_saw"}', 'level 19: Symbol73copy2_1016 opens without Clue11_saw1 seen'),
    ('scenes/scene4/level19.cpp', '"Symbol73copy2_1016"', '"net_taken1"', '"net_takne1"', 'level 19: pickup flag net_taken1 misspelt'),
    ('scenes/scene4/level19.cpp', '"Symbol74copy2_1004"', '.clue = "Clue12_saw"', '.clue = ""', 'level 19: Symbol74copy2_1004 no longer sets Clue12_saw'),
    ('scenes/scene4/level19.cpp', '"Symbol75copy4_1021"', '.clue = "Clue12_saw1"', '.clue = ""', 'level 19: Symbol75copy4_1021 no longer sets Clue12_saw1'),
    ('scenes/scene4/level19.cpp', '"Symbol73copy2_1024"', '.code = {3, 2, 5, 6}', '.code = {3, 2, 5, 7}', 'level 19: Symbol73copy2_1024 answer changed'),
    ('scenes/scene4/level19.cpp', '"Symbol73copy2_1024"', '.clues = {"Clue12_saw", "Clue12_saw1", "Clue12_saw2"}', '.clues = {"Clue12_saw1", "Clue12_saw2"}', 'level 19: Symbol73copy2_1024 opens without Clue12_saw seen'),
    ('scenes/scene4/level19.cpp', '"Symbol73copy2_1024"', '.clues = {"Clue12_saw", "Clue12_saw1", "Clue12_saw2"}', '.clues = {"Clue12_saw", "Clue12_saw2"}', 'level 19: Symbol73copy2_1024 opens without Clue12_saw1 seen'),
    ('scenes/scene4/level19.cpp', '"Symbol73copy2_1024"', '.clues = {"Clue12_saw", "Clue12_saw1", "Clue12_saw2"}', '.clues = {"Clue12_saw", "Clue12_saw1"}', 'level 19: Symbol73copy2_1024 opens without Clue12_saw2 seen'),
    # scenes/scene4/level20.cpp
    ('scenes/scene4/level20.cpp', '', '.clue = "Clue14_saw"', '.clue = ""', 'level 20: a rule no longer sets Clue14_saw'),
    ('scenes/scene4/level20.cpp', '"Symbol85copy_1039"', '.targets = {6, 9, 2, 4}', '.targets = {6, 9, 2, 5}', 'level 20: Symbol85copy_1039 answer changed'),
    ('scenes/scene4/level20.cpp', '"Symbol85copy_1039"', '.clues = {"Clue13_saw", "Clue13_saw1"}', '.clues = {"Clue13_saw1"}', 'level 20: Symbol85copy_1039 opens without Clue13_saw seen'),
    ('scenes/scene4/level20.cpp', '"Symbol85copy_1039"', '.clues = {"Clue13_saw", "Clue13_saw1"}', '.clues = {"Clue13_saw"}', 'level 20: Symbol85copy_1039 opens without Clue13_saw1 seen'),
    ('scenes/scene4/level20.cpp', '"Symbol85copy_1039"', '"clue_taken2"', '"clue_takne2"', 'level 20: pickup flag clue_taken2 misspelt'),
    ('scenes/scene4/level20.cpp', '"Symbol93_1054"', 'Input::Lock', 'Input::Keep', 'level 20: Symbol93_1054 drops its input lock'),
    ('scenes/scene4/level20.cpp', '"Symbol92copy_1071"', '.targets = {3, 4, 2, 4}', '.targets = {3, 4, 2, 5}', 'level 20: Symbol92copy_1071 answer changed'),
    ('scenes/scene4/level20.cpp', '"Symbol92copy_1071"', '.clues = {"Clue15_saw", "Clue15_saw1"}', '.clues = {"Clue15_saw1"}', 'level 20: Symbol92copy_1071 opens without Clue15_saw seen'),
    ('scenes/scene4/level20.cpp', '"Symbol92copy_1071"', '.clues = {"Clue15_saw", "Clue15_saw1"}', '.clues = {"Clue15_saw"}', 'level 20: Symbol92copy_1071 opens without Clue15_saw1 seen'),
    ('scenes/scene4/level20.cpp', '', '.show = PartShow::Opaque', '.show = PartShow::Visible', 'level 20: a placed part is left transparent'),
    ('scenes/scene4/level20.cpp', '', '.delayMs = 200', '.delayMs = 0', 'level 20: a filled holder moves on without its delay'),
]


# Faults the table patterns above do not make: sounds, swapped records, the card holder.
SCENE1 += [
    ('scenes/scene1/level1.cpp', '"Symbol1copy3_72"', '{1, "handle_taken1"}', '{1, "dairy_taken1"}',
     'level 1: the Handle is recorded as the Diary'),
    ('scenes/scene1/level2.cpp', '"Symbol72copy_140"', '{{2, Input::Unlock}}', '{{2, Input::Unlock, "cap"}}',
     'level 2: the lit candle plays a sound'),
    ('scenes/scene1/level2.cpp', '"Symbol3copy2_262"', '{5, Input::Unlock, "dooropen"}',
     '{3, Input::Lock, "dooropen"}', 'level 2: the door close-up plays "dooropen" too early'),
]
SCENE2 += [
    ('scenes/scene2/level6.cpp', '"Symbol17copy6_330"', '{3, "key_taken1"}', '{3, "clue_taken1"}',
     'level 6: the Key is recorded as the clue paper'),
    ('scenes/scene2/level8.cpp', 'CardHolder{', '"card_taken1", "card_taken2", "card_taken3"',
     '"card_taken1", "card_taken2"', 'level 8: the card holder answers with two cards'),
]
SCENE3 += [
    ('scenes/scene3/level11.cpp', '"Symbol44_575"', '{3, "cell_taken1"}', '{3, "battery_taken1"}',
     'level 11: the cell is recorded as the battery'),
]
SCENE4 += [
    ('scenes/scene4/level16.cpp', '', '{2, "cd_taken1"}', '{2, "needle_taken1"}',
     'level 16: the CD is recorded as the needle'),
]

SHELL = [
    ('shell/levels.cpp', 'void Main::levelUpLogic', '    levVar += 1;\n    writeLevVar();\n',
     '    levVar += 1;\n', 'level-up: the next level is not saved as open'),
    ('shell/levels.cpp', 'void Main::levelUpLogic', '    writeLevVar();\n    levSec += 1;\n',
     '    writeLevVar();\n', 'level-up: the player is sent back into the room just escaped'),
    ('shell/levels.cpp', '} else if (levSec < levVar) {', '    levSec += 1;\n    writeLevSec();\n', '',
     'level-up: a replayed level leads back into itself'),
    ('shell/levels.cpp', 'void Main::levup', '  sceneTeardown();\n', '',
     'level-up: the escaped scene is not torn down'),
    ('shell/levels.cpp', 'void Main::levup', '  resetAllStates();\n', '',
     'level-up: the escaped room keeps its state'),
    ('shell/levels.cpp', 'void Main::levelPageSetUp', 'if (i <= levVar)', 'if (i < levVar)',
     'level page: the newest open level is shown locked'),
    ('shell/levels.cpp', 'void Main::selectfun', '  resetAllStates();\n', '',
     'level choice: a chosen level starts with the last game\'s state'),
    ('shell/levels.cpp', 'void Main::selectfun', '  writeLevSec();\n', '',
     'level choice: the chosen level is not saved as the current one'),
    ('shell/main.cpp', 'script("helppage"', '    m.startVar = true;\n', '',
     'resume: back from the help page the level starts over'),
    ('shell/main.cpp', 'script("menupage"', '    m.startVar = true;\n', '',
     'resume: back from the menu the level starts over'),
]

ENGINE = [
    ('engine/kinds.cpp', 'FrameStep opening(', 'Skip{{key, door}, GoTo(kLastFrame)}, ', '',
     'an open exit door replays its opening on every visit'),
    ('engine/kinds.hpp', 'struct ExitDoor {', '{8, Input::Keep, "dooropen"}', '{8, Input::Keep}',
     'an exit door opens without "dooropen"'),
    ('engine/kinds.cpp', 'Frames lockFrames(', 'Skip{{d.solvedFlag}, GoTo(kLastFrame)}, ', '',
     'a solved lock shows itself locked again'),
    ('engine/scene_clip.hpp', '', 'kSolveDelayMs = 300', 'kSolveDelayMs = 0',
     'a solved lock opens without its delay'),
    ('engine/use.cpp', 'bool SceneClip::applyRule', ' || flag(useFlag)) return false;', ') return false;',
     'item use: a used rule fires again'),
    ('engine/use.cpp', 'bool SceneClip::applyRule', ' || r.view != view', '',
     'item use: an item works in a view it is not meant for'),
    ('engine/use.cpp', 'bool SceneClip::applyRule', ' || !flagsHold(*this, when)) return false;',
     ') return false;', 'item use: a rule ignores its conditions'),
    ('engine/use.cpp', 'bool SceneClip::applyRule', '    playsound("fit");\n', '',
     'item use: a fitted item is silent'),
    ('engine/use.cpp', 'bool SceneClip::applyRule', '    rearrange1();\n', '',
     'item use: a used item stays in the bar'),
    ('engine/use.cpp', 'case PartShow::Opaque:', 'part->alpha = 1;', '',
     'item use: a placed part stays transparent'),
    ('engine/inventory.cpp', 'void SceneClip::writeRecord', 's.objectId, slotCount(i)}', 's.objectId, 1}',
     'inventory: a record forgets how many the slot holds'),
    ('engine/inventory.cpp', 'void SceneClip::subtakeinv', '  setFlag(flagName, true);\n', '',
     'inventory: a taken item does not record its flag'),
    ('engine/inventory.cpp', 'void SceneClip::subtakeinv',
     '      if (sharedobj) sharedobj->set(slotKey(i), Value::array({true, i, itemId, 1}));\n', '',
     'inventory: a taken item writes no record'),
    ('engine/inventory.cpp', 'void SceneClip::rearrange1', '    --count;\n', '',
     'inventory: using one of a stack keeps its count'),
]

FAULTS = {'scene1': SCENE1, 'scene2': SCENE2, 'scene3': SCENE3, 'scene4': SCENE4,
          'shell': SHELL, 'engine': ENGINE}


# ---- planting ------------------------------------------------------------------------------

class Stale(Exception):
    """A fault whose text is no longer where the table says (the code moved on)."""


def planted(text, fault):
    _, anchor, find, replacement, _ = fault
    start = 0
    if anchor:
        if text.count(anchor) != 1:
            raise Stale('anchor %r occurs %d times' % (anchor, text.count(anchor)))
        start = text.index(anchor)
    at = text.find(find, start)
    if at < 0:
        raise Stale('%r not found after %r' % (find, anchor or 'the start'))
    return text[:at] + replacement + text[at + len(find):]


class Tree:
    """A source tree and its Release build: the tree itself, or one job's copy of it."""

    def __init__(self, src, build, jobs):
        self.src, self.build, self.jobs = src, build, jobs
        self.logs = os.path.join(build, 'mutate-logs')
        self.tmp = os.path.join(build, 'tmp')  # tests that use temporary folders never meet
        self.procs = set()
        self.lock = threading.Lock()
        self.stopping = False

    def run(self, cmd, log):
        env = dict(os.environ, TMPDIR=self.tmp)
        with open(log, 'w') as out:
            with self.lock:
                if self.stopping:
                    return 1
                p = subprocess.Popen(cmd, cwd=self.src, stdout=out, stderr=subprocess.STDOUT,
                                     env=env)
                self.procs.add(p)
            try:
                return p.wait()
            finally:
                with self.lock:
                    self.procs.discard(p)

    def stop(self):
        with self.lock:
            self.stopping = True
            for p in self.procs:
                p.terminate()

    def configure(self):
        os.makedirs(self.logs, exist_ok=True)
        os.makedirs(self.tmp, exist_ok=True)
        if os.path.exists(os.path.join(self.build, 'build.ninja')):
            return ''
        if self.run(['cmake', '-S', self.src, '-B', self.build, '-G', 'Ninja',
                     '-DCMAKE_BUILD_TYPE=Release'], os.path.join(self.logs, 'configure.log')):
            return 'cmake failed, see %s/configure.log' % self.logs
        return ''

    def make(self, log):
        return self.run(['ninja', '-C', self.build, '-j%d' % self.jobs, 'twentyrooms', 'tr_tests'],
                        log)

    def tests(self, place, log):
        return self.run(['ctest', '--test-dir', self.build, '-j%d' % self.jobs, '--stop-on-failure',
                         '--output-on-failure', '-R', PLACES[place]], log)

    def try_fault(self, n, fault):
        """Plants the fault, builds, tests, and puts the file back whatever happens."""
        place, f = fault
        path = os.path.join(self.src, f[0])
        log = os.path.join(self.logs, 'fault-%03d.log' % n)
        with open(path) as fh:
            original = fh.read()
        try:
            with open(path, 'w') as fh:
                fh.write(planted(original, f))
            if self.make(log):
                return 'does not build'
            if self.tests(place, log):
                return 'caught by ' + (', '.join(failed_tests(log)[:2]) or 'a failing test')
            return 'SURVIVED'
        finally:
            with open(path, 'w') as fh:
                fh.write(original)


def copy_tree(dest):
    """Makes dest hold the tree's tracked and untracked files as they stand now. Files that
    did not change keep their times, so the copy's build stays incremental."""
    listed = subprocess.run(['git', 'ls-files', '-coz', '--exclude-standard'], cwd=ROOT,
                            check=True, stdout=subprocess.PIPE).stdout.decode().split('\0')
    wanted = set()
    for rel in listed:
        src = os.path.join(ROOT, rel)
        if not rel or not os.path.isfile(src):
            continue
        wanted.add(os.path.normpath(rel))
        dst = os.path.join(dest, rel)
        with open(src, 'rb') as fh:
            data = fh.read()
        try:
            with open(dst, 'rb') as fh:
                if fh.read() == data:
                    continue
        except OSError:
            pass
        os.makedirs(os.path.dirname(dst), exist_ok=True)
        with open(dst, 'wb') as fh:
            fh.write(data)
        shutil.copymode(src, dst)
    for top, _, names in os.walk(dest):  # what the tree no longer has (a script removed)
        for name in names:
            rel = os.path.normpath(os.path.relpath(os.path.join(top, name), dest))
            if rel not in wanted:
                os.remove(os.path.join(top, name))


THREADS = []


def in_parallel(fns):
    """Runs the functions on threads of their own; their results in order."""
    results = [None] * len(fns)

    def one(i):
        results[i] = fns[i]()

    threads = [threading.Thread(target=one, args=(i,), daemon=True) for i in range(len(fns))]
    THREADS.extend(threads)
    for t in threads:
        t.start()
    for t in threads:
        while t.is_alive():
            t.join(0.2)
    return results


def failed_tests(log):
    """The tests ctest lists as failed ("  271 - Suite/Name.Case  # GetParam() = ... (Failed)")."""
    names = []
    listing = False
    with open(log) as f:
        for line in f:
            if line.startswith('The following tests FAILED:'):
                listing = True
                continue
            m = re.match(r'\s+\d+ - (\S+)', line) if listing else None
            if m:
                names.append(m.group(1))
            elif listing:
                listing = False
    return names


def main():
    ap = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    ap.add_argument('places', nargs='*', choices=[[]] + list(PLACES), metavar='PLACE',
                    help='some of: ' + ', '.join(PLACES))
    ap.add_argument('--match', default='', help='only faults whose meaning contains this text')
    ap.add_argument('--list', action='store_true', help='list the faults and check they apply')
    ap.add_argument('--from', dest='previous', metavar='LOG',
                    help='only the faults this saved output of an earlier run marks SURVIVED')
    ap.add_argument('--build', default=os.path.join(ROOT, 'build-mutate'), help='build folder')
    ap.add_argument('--jobs', type=int, default=1,
                    help='faults tried at once, each in its own copy of the tree (default 1: '
                    'in the tree itself)')
    ap.add_argument('-j', type=int, default=0,
                    help='build and test jobs of each copy (default 8, divided among --jobs)')
    args = ap.parse_args()
    places = args.places or list(PLACES)
    chosen = [(p, f) for p in places for f in FAULTS[p] if args.match in f[4]]
    if args.previous:
        with open(args.previous) as log:
            alive = {m.group(1) for m in re.finditer(r'^\[\d+/\d+\] (.*): SURVIVED$', log.read(), re.M)}
        chosen = [(p, f) for p, f in chosen if '%s: %s' % (p, f[4]) in alive]

    stale = []
    for place, fault in chosen:
        try:
            planted(open(os.path.join(ROOT, fault[0])).read(), fault)
        except Stale as e:
            stale.append((place, fault, str(e)))
    if args.list or stale:
        for place, fault in chosen:
            print('%-7s %-28s %s' % (place, fault[0], fault[4]))
        for place, fault, why in stale:
            print('stale: %s %s: %s' % (place, fault[4], why), file=sys.stderr)
        return 1 if stale else 0
    if args.jobs < 1:
        sys.exit('mutate: --jobs takes 1 or more')
    places = [p for p in places if any(q == p for q, _ in chosen)]
    if not places:
        sys.exit('mutate: no fault of the table matches')

    build = os.path.abspath(args.build)
    per = args.j or max(2, 8 // args.jobs)
    if args.jobs == 1:
        trees = [Tree(ROOT, build, per)]
    else:
        trees = []
        for k in range(1, args.jobs + 1):
            home = os.path.join(build, 'job%d' % k)
            copy_tree(os.path.join(home, 'tree'))
            trees.append(Tree(os.path.join(home, 'tree'), os.path.join(home, 'build'), per))

    # A stop (Ctrl-C, kill) ends the builds and tests running and still puts every file back.
    signal.signal(signal.SIGTERM, lambda *_: (_ for _ in ()).throw(KeyboardInterrupt()))
    try:
        return try_all(trees, places, chosen)
    except KeyboardInterrupt:
        for t in trees:
            t.stop()
        signal.signal(signal.SIGINT, signal.SIG_IGN)  # a second Ctrl-C must not cut it short
        signal.signal(signal.SIGTERM, signal.SIG_IGN)
        for th in THREADS:
            th.join()
        for t in trees:
            if t.src != ROOT:
                copy_tree(t.src)  # and the copies are the tree again, whatever was cut short
        sys.exit('mutate: stopped; every planted file is back')


def try_all(trees, places, chosen):
    for why in in_parallel([t.configure for t in trees]):
        if why:
            sys.exit('mutate: ' + why)
    # Unbroken, every place's tests must pass, or nothing below means anything.
    built = in_parallel([lambda t=t: t.make(os.path.join(t.logs, 'build.log')) for t in trees])
    for t, rc in zip(trees, built):
        if rc:
            sys.exit('mutate: the unchanged tree does not build, see %s/build.log' % t.logs)

    def baseline(t, mine):
        for place in mine:
            if t.tests(place, os.path.join(t.logs, 'baseline-%s.log' % place)):
                return 'mutate: the tests of %s fail on the unchanged tree, see %s/baseline-%s.log' % (
                    place, t.logs, place)
        return ''

    shares = [places[k::len(trees)] for k in range(len(trees))]
    for why in in_parallel([lambda t=t, s=s: baseline(t, s) for t, s in zip(trees, shares)]):
        if why:
            sys.exit(why)

    # The faults, shared out: each copy takes the next one when it is free. The outcomes are
    # printed in table order, each as soon as those before it are known.
    todo = queue.Queue()
    for n, item in enumerate(chosen, 1):
        todo.put((n, item))
    outcomes = {}
    printed = [0]
    order = threading.Lock()
    started = time.time()

    def worker(t):
        while not t.stopping:
            try:
                n, item = todo.get_nowait()
            except queue.Empty:
                return
            outcome = t.try_fault(n, item)
            if t.stopping:
                return  # cut short: the outcome means nothing
            with order:
                outcomes[n] = outcome
                while printed[0] + 1 in outcomes:
                    printed[0] += 1
                    place, f = chosen[printed[0] - 1]
                    print('[%d/%d] %s: %s: %s' % (printed[0], len(chosen), place, f[4],
                                                  outcomes[printed[0]]), flush=True)

    in_parallel([lambda t=t: worker(t) for t in trees])
    if len(trees) == 1:
        trees[0].make(os.path.join(trees[0].logs, 'build.log'))  # leave the build as the tree is

    print('\nplace    planted  caught  no build  survived   (%.0f min, %d at a time)'
          % ((time.time() - started) / 60, len(trees)))
    survivors = []
    for place in places:
        r = [(f, outcomes[n]) for n, (p, f) in enumerate(chosen, 1) if p == place]
        caught = sum(1 for _, o in r if o.startswith('caught'))
        broken = sum(1 for _, o in r if o == 'does not build')
        alive = [f for f, o in r if o == 'SURVIVED']
        survivors += [(place, f) for f in alive]
        print('%-8s %7d %7d %9d %9d' % (place, len(r), caught, broken, len(alive)))
    print('\nLogs (fault-NNN.log for [NNN/...] above): ' + ', '.join(t.logs for t in trees))
    if survivors:
        print('\nFaults no test caught:')
        for place, f in survivors:
            print('  %s: %s  (%s: %r -> %r)' % (place, f[4], f[0], f[2], f[3]))
    return 0


if __name__ == '__main__':
    sys.exit(main())
