#!/usr/bin/env python3
"""Regenerates the valuation tables in data/law/ from the statutory CSV tables and the single
published rows known to us.  Every cell that two sources give must agree; a § 14 factor computed
from a life expectancy must equal the published factor where both exist.

usage: python3 tools/gen_law_data.py [SHARED_TABLES_DIR] [OUT_DIR]
       defaults: /work/shared/law/tables  data/law   (run from the repository root)
"""
import csv
import os
import sys
from decimal import Decimal, ROUND_HALF_UP

SRC = sys.argv[1] if len(sys.argv) > 1 else '/work/shared/law/tables'
OUT = sys.argv[2] if len(sys.argv) > 2 else 'data/law'


def r3(x):
    return Decimal(repr(x)).quantize(Decimal('0.001'), ROUND_HALF_UP)


def p14_factor(e):
    # § 14 Abs. 1 BewG: 5.5 % annuity over e(x) years, mean of in-advance and in-arrears
    return r3((1 - 1.055 ** (-e)) / 0.055 * 1.0275)


# Periods of the § 14 Abs. 1 BewG tables: id, first valuation date, life table, publication, and
# whether the period serves only declarations that chose the 2009 law for an acquisition before
# 2009 (Art. 3 ErbStRG). Without that option every valuation date before 2009 reads the old
# Anlage 9 BewG.
PERIODS = [
    ('anlage9_alt', '', 'Anlage 9 BewG in der Fassung vor 2009', 'BewG Anlage 9 a.F.', ''),
    ('art3_2007', '2007-01-01', 'Sterbetafel 2003/2005', 'BMF-Schreiben 2009 zu Art. 3 ErbStRG, Anlage 1', '1'),
    ('art3_2008', '2008-01-01', 'Sterbetafel 2004/2006', 'BMF-Schreiben 2009 zu Art. 3 ErbStRG, Anlage 2', '1'),
    ('2009', '2009-01-01', 'Sterbetafel 2005/2007', 'BMF 20.01.2009', ''),
    ('2010', '2010-01-01', 'Sterbetafel 2006/2008', 'BMF 2009', ''),
    ('2011', '2011-01-01', 'Sterbetafel 2007/2009', 'BMF 2010', ''),
    ('2012', '2012-01-01', 'Sterbetafel 2008/2010', 'BMF 26.09.2011', ''),
    ('2013', '2013-01-01', 'Sterbetafel 2009/2011', 'BMF 26.10.2012, BStBl 2012 I S. 950 (auch 2014, 2015)', ''),
    ('2016', '2016-01-01', 'Sterbetafel 2010/2012', 'BMF 02.12.2015', ''),
    ('2017', '2017-01-01', 'Sterbetafel 2013/2015', 'BMF 04.11.2016, BStBl 2016 I S. 1166 (auch 2018)', ''),
    ('2019', '2019-01-01', 'Sterbetafel 2015/2017', 'BMF 22.11.2018', ''),
    ('2020', '2020-01-01', 'Sterbetafel 2016/2018', 'BMF 02.12.2019', ''),
    ('2021', '2021-01-01', 'Sterbetafel 2017/2019', 'BMF 28.10.2020', ''),
    ('2022', '2022-01-01', 'Sterbetafel 2018/2020', 'BMF 04.10.2021, BStBl 2021 I S. 1821', ''),
    ('2023', '2023-01-01', 'Sterbetafel 2019/2021', 'BMF 2022', ''),
    ('2024', '2024-01-01', 'Sterbetafel 2020/2022', 'BMF 01.12.2023', ''),
    ('2025', '2025-01-01', 'Sterbetafel 2021/2023', 'BMF 09.12.2024', ''),
    ('2026', '2026-01-01', 'Sterbetafel 2022/2024', 'BMF 21.10.2025', ''),
]

# Single published factors (men, women) at ages 0, 60 and 100 of each period.
EDGE_ROWS = {
    '2023': ((18.403, 12.824, 1.735), (18.467, 13.879, 1.924)),
    '2022': ((18.405, 12.852, 1.753), (18.467, 13.889, 1.915)),
    '2021': ((18.404, 12.858, 1.744), (18.466, 13.884, 1.933)),
    '2020': ((18.402, 12.833, 1.735), (18.465, 13.871, 1.951)),
    '2019': ((18.400, 12.810, 1.819), (18.464, 13.856, 1.996)),
    '2017': ((18.398, 12.779, 1.716), (18.463, 13.832, 1.852)),
    '2016': ((18.391, 12.703, 1.807), (18.460, 13.791, 1.951)),
    '2013': ((18.391, 12.713, 1.879), (18.459, 13.772, 2.022)),
    '2012': ((18.387, 12.665, 1.888), (18.457, 13.743, 2.031)),
    '2011': ((18.384, 12.626, 1.879), (18.457, 13.733, 2.031)),
    '2010': ((18.382, 12.590, 1.879), (18.455, 13.706, 1.987)),
    '2009': ((18.377, 12.531, 1.852), (18.453, 13.679, 1.969)),
    # Printed for 2008 valuation dates; they are the annuity over the remaining life expectancy of
    # Sterbetafel 2004/2006 (see SINGLE_EX), i.e. Anlage 2 of the 2009 letter on Art. 3 ErbStRG.
    'art3_2008': ((18.373, 12.475, 1.879), (18.451, 13.647, 1.942)),
    'anlage9_alt': ((17.908, 10.448, 1.662), (18.136, 12.034, 1.761)),
}

# Further single published rows: (period, age) -> (e men, V men, e women, V women); None = unknown.
EXTRA_ROWS = {
    ('2023', 0): (78.54, None, 83.38, None),
    ('2023', 20): (58.99, 17.888, 63.76, 18.067),
    ('2023', 40): (39.57, 16.436, 44.07, 16.917),
    ('2023', 60): (21.66, None, 25.37, None),
    ('2023', 80): (8.09, 6.567, 9.61, 7.514),
    ('2023', 100): (1.82, None, 2.03, None),
    ('anlage9_alt', 1): (None, 18.040, None, 18.239),
    ('anlage9_alt', 20): (None, 17.151, None, 17.616),
    ('anlage9_alt', 40): (None, 14.945, None, 15.902),
    ('anlage9_alt', 80): (None, 4.693, None, 5.622),
}

# Single life expectancies quoted in the index of the BMF letters (bmf_vervielfaeltiger_p14_index.csv);
# the factor is computed from them like every other computed row.
SINGLE_EX = {
    ('2010', 0): (77.17, 82.40),
    ('2010', 20): (57.74, 62.85),
    ('2012', 47): (32.19, None),
    ('2025', 60): (21.34, 25.03),
    # Destatis 12621-0002, Sterbetafel 2004/2006 (source A of the shared tables README)
    ('art3_2008', 0): (76.64, 82.08),
    ('art3_2008', 60): (20.58, 24.49),
    ('art3_2008', 100): (1.98, 2.05),
}

# Rows computed from a life expectancy that is known to be misprinted in its source: left out.
SUSPECT = {('2016', 1, 'f')}

# Whole-year life expectancy for valuation dates before 2009 (age: men, women).
WHOLE_YEAR = {20: (53, 59), 40: (34, 40), 60: (17, 21), 80: (6, 7), 100: (2, 2), 101: (0, 0)}

# Tables for capital claims: only these rows of the published tables are known.
TILGUNG = {0: 0.0, 1: 0.487, 2: 0.949, 3: 1.394, 10: 4.113, 20: 7.032, 50: 11.869, 100: 14.814}
ANN_LOW_RATES = ['0.5', '1.0', '1.5', '2.0', '2.5']
ANN_LOW = {0: (0, 0, 0, 0, 0), 1: (0.012, 0.010, 0.007, 0.005, 0.002),
           100: (33.746, 22.036, 13.722, 7.717, 3.304)}
ANN_HIGH_RATES = ['9.5', '10.0', '10.5', '11.0', '11.5', '12.0', '12.5', '13.0', '13.5']
ANN_HIGH = {1: (0.002, 0.005, 0.007, 0.009, 0.012, 0.014, 0.016, 0.018, 0.021),
            99: (0.925, 1.756, 2.508, 3.191, 3.815, 4.386, 4.912, 5.397, 5.846)}


CONFLICTS = []
REJECTED = []   # computed columns that disagree with a published row


class Cells:
    """(period, age) -> [e_m, V_m, e_f, V_f] with the sources that gave them."""

    def __init__(self):
        self.rows = {}

    def put(self, period, age, idx, value, origin):
        if value is None or value == '':
            return
        value = Decimal(str(value))
        row = self.rows.setdefault((period, age), [[None] * 4, []])
        old = row[0][idx]
        if old is not None and old != value:
            CONFLICTS.append('conflict %s age %d col %d: %s vs %s (%s)' % (period, age, idx, old, value, origin))
            return
        row[0][idx] = value
        if origin not in row[1]:
            row[1].append(origin)


def fmt(d, places):
    return '' if d is None else str(d.quantize(Decimal(1).scaleb(-places)))


# Valuation years whose complete § 14 table (ages 0-100, e(x) and factor) the shared folder holds.
COMPLETE_P14_YEARS = ('2010', '2011', '2012', '2013', '2016', '2017', '2019', '2020', '2021', '2022',
                      '2024', '2026')

# Partial rows of the shared folder: first valuation date of their rows -> period.
PARTIAL_P14 = {'2007-01-01': 'art3_2007', '2009-01-01': '2009', '2013-01-01': '2013', '2016-01-01': '2016'}


def add_single_rows(cells):
    for period, (men, women) in EDGE_ROWS.items():
        for age, m, f in zip((0, 60, 100), men, women):
            cells.put(period, age, 1, m, 'einzelwert')
            cells.put(period, age, 3, f, 'einzelwert')
    for (period, age), vals in EXTRA_ROWS.items():
        for idx, v in enumerate(vals):
            cells.put(period, age, idx, v, 'einzelwert')
    for (period, age), (em, ef) in SINGLE_EX.items():
        for idx, e in ((0, em), (2, ef)):
            if e is not None:
                cells.put(period, age, idx, e, 'ex_einzeln')
                cells.put(period, age, idx + 1, p14_factor(e), 'ex_einzeln')


def add_complete_p14_tables(cells):
    """A computed column (one sex of one year) is taken only when it reproduces every published
    factor of that column; otherwise the column is left out (reported) and the published rows stay."""
    for year in COMPLETE_P14_YEARS:
        with open(os.path.join(SRC, 'bmf_vervielfaeltiger_p14_%s.csv' % year), encoding='utf-8') as fh:
            rows = {int(r['alter']): r for r in csv.DictReader(fh)}
        if set(rows) != set(range(101)):
            sys.exit('%s: complete table does not hold ages 0-100' % year)
        for sex, cols, idx in (('men', ('lebenserwartung_maenner', 'vervielfaeltiger_maenner'), 0),
                               ('women', ('lebenserwartung_frauen', 'vervielfaeltiger_frauen'), 2)):
            clashes = []
            for age, r in rows.items():
                if '' in (r[cols[0]], r[cols[1]]):
                    sys.exit('%s age %d: empty cell in a complete table' % (year, age))
                known = cells.rows.get((year, age))
                if known and known[0][idx + 1] is not None and known[0][idx + 1] != Decimal(r[cols[1]]):
                    clashes.append('age %d published %s, computed %s' % (age, known[0][idx + 1], r[cols[1]]))
            if clashes:
                REJECTED.append('%s %s: computed column left out (%s)' % (year, sex, '; '.join(clashes)))
                continue
            for age, r in rows.items():
                cells.put(year, age, idx, r[cols[0]], 'ex_destatis')
                cells.put(year, age, idx + 1, r[cols[1]], 'ex_destatis')


def add_partial_p14_rows(cells):
    with open(os.path.join(SRC, 'bmf_vervielfaeltiger_p14_partial_rows.csv'), encoding='utf-8') as fh:
        for r in csv.DictReader(fh):
            period = PARTIAL_P14.get(r['gueltig_fuer_stichtage'][:10])
            if period is None:
                sys.exit('partial rows: unknown first valuation date %s' % r['gueltig_fuer_stichtage'])
            # the BMF letter on Art. 3 ErbStRG printed these rows itself
            origin = 'einzelwert' if period.startswith('art3') else 'ex_erlass'
            age = int(r['alter'])
            for idx, col, sex in ((0, 'lebenserwartung_maenner', 'm'), (1, 'vervielfaeltiger_maenner', 'm'),
                                  (2, 'lebenserwartung_frauen', 'f'), (3, 'vervielfaeltiger_frauen', 'f')):
                if (period, age, sex) not in SUSPECT:
                    cells.put(period, age, idx, r[col], origin)


def check_factors(cells):
    # every factor with a life expectancy beside it must be the annuity over that expectancy
    for (period, age), (vals, _) in cells.rows.items():
        for e, v in ((vals[0], vals[1]), (vals[2], vals[3])):
            if e is not None and v is not None and p14_factor(float(e)) != v:
                sys.exit('factor mismatch %s age %d: e=%s V=%s' % (period, age, e, v))


def write_p14(cells):
    order = {p[0]: i for i, p in enumerate(PERIODS)}
    with open(os.path.join(OUT, 'p14_perioden.csv'), 'w', newline='', encoding='utf-8') as fh:
        w = csv.writer(fh, lineterminator='\n')
        w.writerow(['periode', 'gueltig_ab', 'sterbetafel', 'quelle', 'nur_mit_option'])
        w.writerows(PERIODS)
    with open(os.path.join(OUT, 'p14_vervielfaeltiger.csv'), 'w', newline='', encoding='utf-8') as fh:
        w = csv.writer(fh, lineterminator='\n')
        w.writerow(['periode', 'alter', 'lebenserwartung_maenner', 'vervielfaeltiger_maenner',
                    'lebenserwartung_frauen', 'vervielfaeltiger_frauen', 'herkunft'])
        for (period, age) in sorted(cells.rows, key=lambda k: (order[k[0]], k[1])):
            vals, origin = cells.rows[(period, age)]
            w.writerow([period, age, fmt(vals[0], 2), fmt(vals[1], 3), fmt(vals[2], 2), fmt(vals[3], 3),
                        '+'.join(origin)])
    with open(os.path.join(OUT, 'p14_lebenserwartung_vor2009.csv'), 'w', newline='', encoding='utf-8') as fh:
        w = csv.writer(fh, lineterminator='\n')
        w.writerow(['alter', 'jahre_maenner', 'jahre_frauen'])
        for age in sorted(WHOLE_YEAR):
            w.writerow([age, *WHOLE_YEAR[age]])


def write_claim_tables():
    with open(os.path.join(OUT, 'kapford_tilgung.csv'), 'w', newline='', encoding='utf-8') as fh:
        w = csv.writer(fh, lineterminator='\n')
        w.writerow(['jahre', 'vervielfaeltiger'])
        for n in sorted(TILGUNG):
            w.writerow([n, '%.3f' % TILGUNG[n]])
    for name, rates, rows in (('kapford_annuitaet_niedrig.csv', ANN_LOW_RATES, ANN_LOW),
                              ('kapford_annuitaet_hoch.csv', ANN_HIGH_RATES, ANN_HIGH)):
        with open(os.path.join(OUT, name), 'w', newline='', encoding='utf-8') as fh:
            w = csv.writer(fh, lineterminator='\n')
            w.writerow(['jahre', *rates])
            for n in sorted(rows):
                w.writerow([n, *('%.3f' % v for v in rows[n])])


def copy_anlage9a():
    with open(os.path.join(SRC, 'bewg_anlage09a_2018.csv'), encoding='utf-8') as src, \
            open(os.path.join(OUT, 'bewg_anlage09a.csv'), 'w', encoding='utf-8') as dst:
        dst.write(src.read())


def main():
    cells = Cells()
    add_single_rows(cells)
    add_complete_p14_tables(cells)
    add_partial_p14_rows(cells)
    if CONFLICTS:
        sys.exit('\n'.join(CONFLICTS))
    check_factors(cells)
    os.makedirs(OUT, exist_ok=True)
    write_p14(cells)
    write_claim_tables()
    copy_anlage9a()
    for note in REJECTED:
        print('note: ' + note)


# ---------------------------------------------------------------------------------------------
# Building valuation (§§ 185, 190 BewG): total useful lives (Anlage 22), normal construction
# costs (Anlage 24 Teil II) of the 2009 rules in two issues and of the 2016 rules, and the building
# price index (§ 190 Abs. 2 BewG). Kept apart from the tables above.

# Construction-year classes of Anlage 24 (2009 rules): column text of the law table -> class.
RHK2009_KLASSEN = {'bis 1945': 0, '1946-1959': 1, '1960-1969': 2, '1970-1984': 3, '1985-1999': 4, 'ab 2000': 5}

# Rows of the cost table of the 2009 rules that the system quotes: (issue, code) -> six rows of
# (simple, medium, upscale). The earlier issue (valuation dates up to 31.12.2011, NHK 2000) is not
# among the law texts; these rows are all that is known of it. Two further quoted rows of the
# earlier issue (code 3.32, classes 3 and 4: 1640, 2070, 1760 and 1760, 2210, 1840) rise and fall
# within one row and are left out as doubtful.
RHK2009_QUOTED = {
    ('bis2011', '1.11'): [(580, 630, 740), (620, 680, 800), (670, 720, 850), (710, 770, 900), (760, 820, 970), (790, 860, 1010)],
    ('ab2012', '1.11'): [(640, 690, 810), (690, 740, 880), (730, 790, 940), (780, 840, 990), (840, 910, 1060), (870, 940, 1110)],
    ('bis2011', '2.11'): [(680, 680, 690), (680, 720, 780), (730, 760, 830), (770, 810, 880), (830, 870, 950), (870, 910, 990)],
    ('ab2012', '2.11'): [(750, 760, 770), (760, 800, 870), (810, 850, 920), (860, 900, 980), (920, 970, 1050), (970, 1010, 1100)],
    ('bis2011', '3.211'): [(950, 950, 950), (950, 1110, 1360), (1010, 1190, 1460), (1080, 1260, 1540), (1160, 1350, 1650), (1210, 1410, 1720)],
    ('ab2012', '3.211'): [(1060, 1060, 1060), (1060, 1240, 1510), (1130, 1320, 1620), (1200, 1400, 1710), (1280, 1500, 1840), (1340, 1570, 1910)],
    ('bis2011', '3.23'): [(1150, 1300, 1410), (1240, 1400, 1520), (1320, 1500, 1630), (1400, 1590, 1720), (1500, 1710, 1850), (1570, 1780, 1930)],
    ('ab2012', '3.23'): [(1150, 1300, 1410), (1240, 1400, 1520), (1320, 1500, 1630), (1400, 1590, 1720), (1500, 1710, 1850), (1570, 1780, 1930)],
    ('bis2011', '3.353'): [(540, 540, 540), (540, 700, 700), (580, 750, 750), (610, 790, 790), (650, 850, 850), (680, 890, 890)],
    ('ab2012', '3.353'): [(600, 600, 600), (600, 780, 780), (650, 840, 840), (680, 890, 890), (730, 950, 950), (770, 990, 990)],
    ('ab2012', '1.23', 3): (850, 920, 1250),
}
# Single rates of small garages (4.11) and carports (4.12), euros per square metre, by issue.
RHK2009_GARAGEN = {('bis2011', '4.11'): 290, ('bis2011', '4.12'): 170, ('ab2012', '4.11'): 320, ('ab2012', '4.12'): 190}

# Building types of the 2009 rules 1..34 and their total useful life; types 1..32 are the rows of
# Anlage 22 (2009) in their order, 33 and 34 (small garage, carport) are not in the law text.
GND2009_QUOTED = [80, 80, 80, 70, 70, 70, 70, 60, 60, 60, 60, 60, 60, 60, 60, 50, 50, 50, 50, 50, 50, 50, 50, 50,
                  50, 50, 50, 50, 50, 40, 40, 40, 50, 50]
# Building types of the 2016 rules 0..46 -> row of Anlage 22 (2016) and the life the system quotes.
GND2016 = [(2, 70), (0, 70), (0, 70), (0, 70), (0, 70), (1, 70), (2, 70), (3, 70), (6, 60), (6, 60), (5, 60),
           (12, 40), (12, 40), (8, 50), (8, 50), (8, 50), (9, 50), (9, 50), (11, 40), (11, 40), (13, 40), (14, 40),
           (14, 40), (14, 40), (14, 40), (18, 30), (10, 50), (18, 30), (7, 60), (15, 40), (15, 40), (15, 40),
           (15, 40), (16, 40), (16, 40), (16, 40), (16, 40), (16, 40), (17, 40), (17, 40), (17, 40), (4, 70),
           (4, 70), (4, 70), (4, 70), (19, 30), (19, 30)]

# Rows of the 2016 cost table that the system quotes (levels 1..5).
RHK2016_QUOTED = {
    '1.01': (655, 725, 835, 1005, 1260), '1.011': (688, 761, 877, 1055, 1323),
    '4.1': (650, 720, 825, 985, 1190), '4.2': (600, 665, 765, 915, 1105), '4.3': (590, 655, 755, 900, 1090),
    '5.1': (605, 675, 860, 1085, 1375), '6.1': (735, 815, 1040, 1685, 1900),
    '14.1': (245, 245, 245, 485, 780), '14.2': (480, 480, 480, 655, 780), '14.3': (560, 560, 560, 715, 850),
    '14.4': (530, 530, 530, 680, 810), '18.1': (235, 235, 235, 260, 310), '18.2': (245, 245, 245, 270, 350),
    '5.3': (None, None, 930, None, None),
}

# Building price index (2010 = 100) by year of the valuation date, as the system holds it:
# (residential types 1.01-5.1, other types). Years before 2016 read 2016, years after the last
# read the last (with a hint in the valuation).
BPI_QUOTED = {2016: (111.1, 111.4), 2017: (113.4, 113.7), 2018: (116.8, 117.4), 2019: (122.0, 122.7),
              2020: (127.2, 128.1), 2021: (129.2, 130.1), 2022: (141.0, 142.0)}


def write_building_tables(src, out):
    """Writes the gebaeude_* tables; returns the list of differences between the system's quoted
    figures and the law texts (the quoted figures are kept)."""
    diffs = []

    def read(name):
        with open(os.path.join(src, name), encoding='utf-8') as fh:
            return list(csv.DictReader(fh))

    # Anlage 22
    law22_2009 = [int(r['gesamtnutzungsdauer_jahre']) for r in read('bewg_anlage22_gesamtnutzungsdauer_2012.csv')]
    law22_2016 = [int(r['gesamtnutzungsdauer_jahre']) for r in read('bewg_anlage22_gesamtnutzungsdauer_2018.csv')]
    if len(law22_2009) != 32 or len(law22_2016) != 20:
        sys.exit('Anlage 22: unexpected row count')
    gnd_rows = []
    for art, jahre in enumerate(GND2009_QUOTED, start=1):
        if art <= 32:
            if law22_2009[art - 1] != jahre:
                diffs.append('GND 2009 type %d: system %d, Anlage 22 %d' % (art, jahre, law22_2009[art - 1]))
            gnd_rows.append(('2009', art, jahre, 'anlage22'))
        else:
            gnd_rows.append(('2009', art, jahre, 'system'))
    for art, (zeile, jahre) in enumerate(GND2016):
        if law22_2016[zeile] != jahre:
            diffs.append('GND 2016 type %d: system %d, Anlage 22 %d' % (art, jahre, law22_2016[zeile]))
        gnd_rows.append(('2016', art, jahre, 'anlage22'))

    # Anlage 24, 2009 rules
    law24 = {}
    for r in read('bewg_anlage24_regelherstellungskosten_2012.csv'):
        row = law24.setdefault(r['gkl'], [[None] * 3 for _ in range(6)])
        row[RHK2009_KLASSEN[r['baujahrgruppe']]][['einfach', 'mittel', 'gehoben'].index(r['ausstattungsstandard'])] = \
            int(r['eur_je_m2_bgf'])
    rhk09 = {}
    for gkl, rows in law24.items():
        if any(v is None for row in rows for v in row):
            sys.exit('Anlage 24 (2009) %s incomplete' % gkl)
        rhk09[('ab2012', gkl)] = ([tuple(row) for row in rows], 'anlage24')
    for key, rows in RHK2009_QUOTED.items():
        if len(key) == 3:
            ausgabe, gkl, klasse = key
            have = rhk09[(ausgabe, gkl)][0][klasse]
            if have != rows:
                diffs.append('RHK %s %s class %d: system %s, law %s' % (ausgabe, gkl, klasse, rows, have))
            continue
        if key in rhk09:
            have = rhk09[key][0]
            for k in range(6):
                if have[k] != rows[k]:
                    diffs.append('RHK %s %s class %d: system %s, law %s' % (key[0], key[1], k, rows[k], have[k]))
            rhk09[key] = (list(rows), rhk09[key][1])
        else:
            rhk09[key] = (list(rows), 'system')
    for (ausgabe, gkl), rate in RHK2009_GARAGEN.items():
        rhk09[(ausgabe, gkl)] = ([(rate, rate, rate)] * 6, 'system')

    # Anlage 24, 2016 rules
    rhk16 = {}
    for r in read('bewg_anlage24_regelherstellungskosten_2018.csv'):
        row = rhk16.setdefault(r['gebaeudeart_nr'], [None] * 5)
        stufe = r['standardstufe']
        first, _, last = stufe.partition('-')
        for s in range(int(first), int(last or first) + 1):
            row[s - 1] = int(r['eur_je_m2_bgf'])
    for gkl, row in rhk16.items():
        if any(v is None for v in row):
            sys.exit('Anlage 24 (2016) %s incomplete' % gkl)
    for gkl, row in RHK2016_QUOTED.items():
        for s, v in enumerate(row):
            if v is not None and rhk16[gkl][s] != v:
                diffs.append('RHK 2016 %s level %d: system %d, law %d' % (gkl, s + 1, v, rhk16[gkl][s]))
                rhk16[gkl][s] = v
    # two-family houses: one-family rows x 1.05, rounded half up (footnote of Anlage 24 Teil II)
    for gkl, row in rhk16.items():
        if len(gkl) == 5 and gkl.endswith('1') and gkl[:4] in rhk16:
            expect = [int((Decimal(v) * Decimal('1.05')).quantize(Decimal(1), ROUND_HALF_UP)) for v in rhk16[gkl[:4]]]
            if expect != row:
                diffs.append('RHK 2016 %s: not 1.05 x %s (%s against %s)' % (gkl, gkl[:4], row, expect))

    # § 190 Abs. 2 BewG price index
    bpi_law = {}
    for r in read('bmf_baupreisindizes_p190.csv'):
        bpi_law[int(r['bewertungsstichtage_im_jahr'])] = (r['index_gebaeudearten_1_01_bis_5_1'],
                                                          r['index_gebaeudearten_5_2_bis_18_2'])
    bpi_rows = []
    for year, (wohnen, sonst) in sorted(BPI_QUOTED.items()):
        law = bpi_law.get(year, ('', ''))
        herkunft = []
        for v, lv in ((wohnen, law[0]), (sonst, law[1])):
            if lv == '':
                herkunft.append('system')
            elif Decimal(lv) != Decimal(str(v)):
                diffs.append('Baupreisindex %d: system %s, BMF %s' % (year, v, lv))
                herkunft.append('system')
            else:
                herkunft.append('bmf')
        bpi_rows.append((year, '%.1f' % wohnen, '%.1f' % sonst, '+'.join(herkunft)))
    later = sorted(y for y in bpi_law if y > max(BPI_QUOTED))
    if later:
        diffs.append('Baupreisindex: published for %s, the system holds values up to %d' % (
            ', '.join(str(y) for y in later), max(BPI_QUOTED)))

    def write(name, header, rows):
        with open(os.path.join(out, name), 'w', newline='', encoding='utf-8') as fh:
            w = csv.writer(fh, lineterminator='\n')
            w.writerow(header)
            w.writerows(rows)

    write('gebaeude_gesamtnutzungsdauer.csv', ['regeln', 'art', 'jahre', 'herkunft'], gnd_rows)
    rows = []
    for (ausgabe, gkl) in sorted(rhk09, key=lambda k: (k[0] != 'bis2011', [int(x) for x in k[1].split('.')[0:1]], k[1])):
        values, herkunft = rhk09[(ausgabe, gkl)]
        for klasse, (a, b, c) in enumerate(values):
            rows.append((ausgabe, gkl, klasse, a, b, c, herkunft))
    write('gebaeude_rhk_2009.csv', ['ausgabe', 'gkl', 'klasse', 'einfach', 'mittel', 'gehoben', 'herkunft'], rows)
    write('gebaeude_rhk_2016.csv', ['gkl', 'stufe1', 'stufe2', 'stufe3', 'stufe4', 'stufe5'],
          [(gkl, *rhk16[gkl]) for gkl in rhk16])
    write('gebaeude_baupreisindex.csv', ['jahr', 'wohnen', 'nichtwohnen', 'herkunft'], bpi_rows)
    return diffs


# --- Plot valuation (BewG §§ 139, 148, 182-196 with Anlagen 21, 23, 25, 26) ------------------

# § 148 Abs. 3 BewG (2007 law): the holder's percent of the building value by the remaining term
# of a heritable building right without compensation; each row applies from its number of years.
P148_GEBAEUDEANTEIL = [(40, 100), (35, 90), (30, 85), (25, 80), (20, 70), (15, 60), (10, 50), (8, 40),
                       (7, 35), (6, 30), (5, 25), (4, 20), (3, 15), (2, 10), (1, 5), (0, 0)]


def _read_csv(name):
    with open(os.path.join(SRC, name), encoding='utf-8') as fh:
        return list(csv.DictReader(fh))


def _copy_same(stem, out_name):
    """Copies a table that the 2012 and 2018 law texts print alike; refuses when they differ."""
    with open(os.path.join(SRC, stem + '_2012.csv'), encoding='utf-8') as a, \
            open(os.path.join(SRC, stem + '_2018.csv'), encoding='utf-8') as b:
        text = a.read()
        if text != b.read():
            sys.exit('%s: 2012 and 2018 differ' % stem)
    with open(os.path.join(OUT, out_name), 'w', encoding='utf-8') as dst:
        dst.write(text)
    return text


def _check_p148(law_text_path):
    """Every percent of P148_GEBAEUDEANTEIL appears in § 148 Abs. 3 of the law text, in order."""
    import re
    with open(law_text_path, encoding='utf-8') as fh:
        text = fh.read()
    start = text.index('###### § 148 Erbbaurecht')
    part = text[start:text.index('(4)', start)]
    printed = [int(x) for x in re.findall(r'(\d+) Prozent', part)]
    if printed != [p for _, p in P148_GEBAEUDEANTEIL[1:]]:
        sys.exit('§ 148 Abs. 3 BewG: %s in the law text' % printed)


def gen_grundbesitz():
    # Anlage 21 and 26: the plot valuation computes multiplier and discount factor by formula;
    # the tables are kept so that a test holds the formula against every printed cell.
    for stem, out_name, places, f in (
            ('bewg_anlage21_vervielfaeltiger', 'bewg_anlage21_vervielfaeltiger.csv', '0.01',
             lambda q, n: (q ** n - 1) / (q ** n * (q - 1))),
            ('bewg_anlage26_abzinsungsfaktoren', 'bewg_anlage26_abzinsungsfaktoren.csv', '0.0001',
             lambda q, n: 1 / q ** n)):
        _copy_same(stem, out_name)
        for r in _read_csv(stem + '_2012.csv'):
            n = int(r['jahre'])
            for col, cell in r.items():
                if not col.startswith('zins_'):
                    continue
                q = 1 + float(col[5:-4]) / 100
                calc = Decimal(repr(f(q, n))).quantize(Decimal(places), ROUND_HALF_UP)
                if calc != Decimal(cell):
                    sys.exit('%s: %s years at %s: %s printed, %s computed' % (stem, n, col, cell, calc))
    _copy_same('bewg_anlage23_bewirtschaftungskosten', 'bewg_anlage23_bewirtschaftungskosten.csv')
    # Anlage 25 part 1 as an 8 x 10 grid: row by preliminary asset value, column by land value
    # per square metre; the 2012 text is the 2009 law, the 2018 text the rules from 2016.
    rows = ['50000', '100000', '150000', '200000', '300000', '400000', '500000', '>500000']
    cols = ['15', '30', '50', '100', '150', '200', '300', '400', '500', '>500']
    with open(os.path.join(OUT, 'bewg_anlage25_wertzahlen.csv'), 'w', newline='', encoding='utf-8') as fh:
        w = csv.writer(fh, lineterminator='\n')
        w.writerow(['fassung', 'sachwert_bis', 'bodenrichtwert_bis', 'zeile', 'spalte', 'wertzahl'])
        for fassung, suffix in (('2009', '2012'), ('2016', '2018')):
            grid = {}
            for r in _read_csv('bewg_anlage25_wertzahlen_efh_zfh_wohnungseigentum_%s.csv' % suffix):
                row = r['vorl_sachwert_bis_eur'] or '>' + r['vorl_sachwert_ueber_eur']
                col = r['bodenrichtwert_bis_eur_m2'] or '>' + r['bodenrichtwert_ueber_eur_m2']
                grid[(rows.index(row), cols.index(col))] = r['wertzahl']
            if len(grid) != 80:
                sys.exit('Anlage 25 (%s): %d cells' % (suffix, len(grid)))
            for i in range(8):
                for j in range(10):
                    w.writerow([fassung, rows[i], cols[j], i, j, grid[(i, j)]])
    _check_p148(os.path.join(os.path.dirname(SRC.rstrip('/')), 'bewg-stand-2012-07-02.md'))
    with open(os.path.join(OUT, 'bewg_p148_gebaeudeanteil.csv'), 'w', newline='', encoding='utf-8') as fh:
        w = csv.writer(fh, lineterminator='\n')
        w.writerow(['ab_jahre', 'prozent'])
        w.writerows(P148_GEBAEUDEANTEIL)


if __name__ == '__main__':
    main()
    for d in write_building_tables(SRC, OUT):
        print('building tables: ' + d)
    gen_grundbesitz()
