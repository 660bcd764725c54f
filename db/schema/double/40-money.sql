/*
 * Money of the association, double entry: the framework chart of accounts of
 * 2008, the association's analytic accounts, voucher types, accounting
 * items with their posting rules and services, bank accounts and the system
 * books, vouchers and their splits into services.
 *
 * Choices made here where nothing fixes a name or a type:
 *  - the account number is the key of Accounts, AccountClasses and
 *    ChartAccounts (no generator); the primary key of Accounts carries the
 *    name un_Accounts_AccountId, the name the interface knows for a
 *    repeated account number;
 *  - the unique rule of an item's name within its voucher type lives in the
 *    exception EX_UN_DPURPOSES_VTYPE_NAME, whose message is the rule's name
 *    EX_UN_DPURPOSES_VOUCHERTYPEID_NAME (longer than a name may be);
 *  - voucher type 0 holds the items common to all vouchers;
 *  - the cash desk and money in transit are booked on 211000 and 261000, so
 *    the opening balance of those accounts is theirs too; internal vouchers
 *    have no account; a bank account's AccountId has no foreign key (a
 *    record read from BankAccounts carries 0);
 *  - the analytic accounts, items and posting rules a new database starts
 *    with are those the program relies on (fixed items 1 to 10, the
 *    accounts of the journal builder and of the year closing), in the
 *    wording of 2009;
 *  - posting rules and service links go with their item (cascading delete).
 */

set term ^ ;

/* ---- Framework chart of accounts ---- */
create table AccountClasses (
  AccountClassId D_ID not null,
  Name           D_C50,
  constraint pk_AccountClasses primary key (AccountClassId)
)^
create table ChartAccounts (
  AccountId   D_ID not null,
  Name        D_C50,
  AccountType D_INT not null,
  constraint pk_ChartAccounts primary key (AccountId)
)^
insert into AccountClasses (AccountClassId, Name) values (0, 'Dlhodobý majetok')^
insert into AccountClasses (AccountClassId, Name) values (100, 'Zásoby')^
insert into AccountClasses (AccountClassId, Name) values (200, 'Finančné účty')^
insert into AccountClasses (AccountClassId, Name) values (300, 'Zúčtovacie vzťahy')^
insert into AccountClasses (AccountClassId, Name) values (400, 'Imanie, fondy, výsledok hosp. a dlhodobé záväzky')^
insert into AccountClasses (AccountClassId, Name) values (500, 'Náklady na činnosť')^
insert into AccountClasses (AccountClassId, Name) values (600, 'Výnosy z činnosti')^
insert into AccountClasses (AccountClassId, Name) values (700, 'Uzávierkové účty a podsúvahové účty')^
insert into AccountClasses (AccountClassId, Name) values (800, 'Vnútroorganizačné účtovníctvo')^
insert into AccountClasses (AccountClassId, Name) values (900, 'Vnútroorganizačné účtovníctvo')^
insert into ChartAccounts (AccountId, Name, AccountType) values (10, 'Dlhodobý nehmotný majetok', 0)^
insert into ChartAccounts (AccountId, Name, AccountType) values (20, 'Dlhodobý hmotný majetok odpisovaný', 0)^
insert into ChartAccounts (AccountId, Name, AccountType) values (30, 'Dlhodobý hmotný majetok neodpisovaný', 0)^
insert into ChartAccounts (AccountId, Name, AccountType) values (40, 'Obstaranie dlhodobého majetku', 0)^
insert into ChartAccounts (AccountId, Name, AccountType) values (50, 'Poskytnuté preddavky na dlhodobý majetok', 0)^
insert into ChartAccounts (AccountId, Name, AccountType) values (60, 'Dlhodobý finančný majetok', 0)^
insert into ChartAccounts (AccountId, Name, AccountType) values (70, 'Oprávky k dlhodobému nehmotnému majetku', 0)^
insert into ChartAccounts (AccountId, Name, AccountType) values (80, 'Oprávky k dlhodobému hmotnému majetku', 0)^
insert into ChartAccounts (AccountId, Name, AccountType) values (90, 'Opravné položky k dlhodobému majetku', 0)^
insert into ChartAccounts (AccountId, Name, AccountType) values (110, 'Materiál', 0)^
insert into ChartAccounts (AccountId, Name, AccountType) values (120, 'Zásoby vlastnej výroby', 0)^
insert into ChartAccounts (AccountId, Name, AccountType) values (130, 'Tovar', 0)^
insert into ChartAccounts (AccountId, Name, AccountType) values (190, 'Opravné položky k zásobám', 0)^
insert into ChartAccounts (AccountId, Name, AccountType) values (210, 'Peniaze', 0)^
insert into ChartAccounts (AccountId, Name, AccountType) values (220, 'Účty v bankách', 0)^
insert into ChartAccounts (AccountId, Name, AccountType) values (230, 'Bežné bankové úvery', 0)^
insert into ChartAccounts (AccountId, Name, AccountType) values (240, 'Iné krátkodobé finančné výpomoci', 0)^
insert into ChartAccounts (AccountId, Name, AccountType) values (250, 'Krátkodobý finančný majetok', 0)^
insert into ChartAccounts (AccountId, Name, AccountType) values (260, 'Prevody medzi finančnými účtami', 0)^
insert into ChartAccounts (AccountId, Name, AccountType) values (290, 'Opravné položky ku krátkodobému finanč. majetku', 0)^
insert into ChartAccounts (AccountId, Name, AccountType) values (310, 'Pohľadávky', 0)^
insert into ChartAccounts (AccountId, Name, AccountType) values (320, 'Záväzky', 0)^
insert into ChartAccounts (AccountId, Name, AccountType) values (330, 'Zúčtovanie so zamestnancami a inštitúciami', 0)^
insert into ChartAccounts (AccountId, Name, AccountType) values (340, 'Zúčtovanie daní, dotácií a ostatné zúčtovanie', 0)^
insert into ChartAccounts (AccountId, Name, AccountType) values (350, 'Pohľadávky z dôvodu združovania', 0)^
insert into ChartAccounts (AccountId, Name, AccountType) values (360, 'Záväzky voči združeniam a záv. z up.nespl.cen.pap.', 0)^
insert into ChartAccounts (AccountId, Name, AccountType) values (370, 'Iné pohľadávky a záväzky', 0)^
insert into ChartAccounts (AccountId, Name, AccountType) values (380, 'Časové rozlíšenie nákladov a výnosov', 0)^
insert into ChartAccounts (AccountId, Name, AccountType) values (390, 'Opravná položka k zúčt. vzťahom a vnút. zúčtovanie', 0)^
insert into ChartAccounts (AccountId, Name, AccountType) values (410, 'Imanie a peňažné fondy', 0)^
insert into ChartAccounts (AccountId, Name, AccountType) values (420, 'Fondy tvorené zo zisku a prevedené výsledky hosp.', 0)^
insert into ChartAccounts (AccountId, Name, AccountType) values (430, 'Výsledok hospodárenia', 0)^
insert into ChartAccounts (AccountId, Name, AccountType) values (450, 'Rezervy', 0)^
insert into ChartAccounts (AccountId, Name, AccountType) values (460, 'Dlhodobé bankové úvery', 0)^
insert into ChartAccounts (AccountId, Name, AccountType) values (470, 'Dlhodobé záväzky', 0)^
insert into ChartAccounts (AccountId, Name, AccountType) values (500, 'Spotrebované nákupy', 0)^
insert into ChartAccounts (AccountId, Name, AccountType) values (510, 'Služby', 0)^
insert into ChartAccounts (AccountId, Name, AccountType) values (520, 'Osobné náklady', 0)^
insert into ChartAccounts (AccountId, Name, AccountType) values (530, 'Dane a poplatky', 0)^
insert into ChartAccounts (AccountId, Name, AccountType) values (540, 'Ostatné náklady', 0)^
insert into ChartAccounts (AccountId, Name, AccountType) values (550, 'Odpisy, predaný majetok a opravné položky', 0)^
insert into ChartAccounts (AccountId, Name, AccountType) values (560, 'Poskytnuté príspevky', 0)^
insert into ChartAccounts (AccountId, Name, AccountType) values (570, 'Vnútroorganizačné prevody nákladov', 0)^
insert into ChartAccounts (AccountId, Name, AccountType) values (590, 'Daň z príjmov', 0)^
insert into ChartAccounts (AccountId, Name, AccountType) values (600, 'Tržby za vlastné výkony a tovar', 0)^
insert into ChartAccounts (AccountId, Name, AccountType) values (610, 'Zmena stavu zásob vlastnej výroby', 0)^
insert into ChartAccounts (AccountId, Name, AccountType) values (620, 'Aktivácia', 0)^
insert into ChartAccounts (AccountId, Name, AccountType) values (640, 'Ostatné výnosy', 0)^
insert into ChartAccounts (AccountId, Name, AccountType) values (650, 'Tržby z predaja a prenájmu majetku', 0)^
insert into ChartAccounts (AccountId, Name, AccountType) values (660, 'Prijaté príspevky', 0)^
insert into ChartAccounts (AccountId, Name, AccountType) values (670, 'Vnútroorganizačné prevody výnosov', 0)^
insert into ChartAccounts (AccountId, Name, AccountType) values (690, 'Dotácie', 0)^
insert into ChartAccounts (AccountId, Name, AccountType) values (700, 'Súvahové uzávierkové účty', 0)^
insert into ChartAccounts (AccountId, Name, AccountType) values (710, 'Výsledkový uzávierkový účet', 0)^
insert into ChartAccounts (AccountId, Name, AccountType) values (770, 'Podsúvahové účty', 0)^
insert into ChartAccounts (AccountId, Name, AccountType) values (780, 'Podsúvahové účty', 0)^
insert into ChartAccounts (AccountId, Name, AccountType) values (790, 'Podsúvahové účty', 0)^
insert into ChartAccounts (AccountId, Name, AccountType) values (12, 'Nehmotné výsledky z vývojovej a obdobnej činnosti', 1)^
insert into ChartAccounts (AccountId, Name, AccountType) values (13, 'Softvér', 1)^
insert into ChartAccounts (AccountId, Name, AccountType) values (14, 'Oceniteľné práva', 1)^
insert into ChartAccounts (AccountId, Name, AccountType) values (18, 'Drobný dlhodobý nehmotný majetok', 1)^
insert into ChartAccounts (AccountId, Name, AccountType) values (19, 'Ostatný dlhodobý nehmotný majetok', 1)^
insert into ChartAccounts (AccountId, Name, AccountType) values (21, 'Stavby', 1)^
insert into ChartAccounts (AccountId, Name, AccountType) values (22, 'Samostatné hnuteľné veci a súbory hnuteľných vecí', 1)^
insert into ChartAccounts (AccountId, Name, AccountType) values (23, 'Dopravné prostriedky', 1)^
insert into ChartAccounts (AccountId, Name, AccountType) values (25, 'Pestovateľské celky trvalých porastov', 1)^
insert into ChartAccounts (AccountId, Name, AccountType) values (26, 'Základné stádo a ťažné zvieratá', 1)^
insert into ChartAccounts (AccountId, Name, AccountType) values (28, 'Drobný dlhodobý hmotný majetok', 1)^
insert into ChartAccounts (AccountId, Name, AccountType) values (29, 'Ostatný dlhodobý hmotný majetok', 1)^
insert into ChartAccounts (AccountId, Name, AccountType) values (31, 'Pozemky', 1)^
insert into ChartAccounts (AccountId, Name, AccountType) values (32, 'Umelecké diela a zbierky', 1)^
insert into ChartAccounts (AccountId, Name, AccountType) values (41, 'Obstaranie dlhodobého nehmotného majetku', 1)^
insert into ChartAccounts (AccountId, Name, AccountType) values (42, 'Obstaranie dlhodobého hmotného majetku', 1)^
insert into ChartAccounts (AccountId, Name, AccountType) values (43, 'Obstaranie dlhodobého finančného majetku', 1)^
insert into ChartAccounts (AccountId, Name, AccountType) values (51, 'Poskytnuté preddavky na dlhodobý nehmotný majetok', 1)^
insert into ChartAccounts (AccountId, Name, AccountType) values (52, 'Poskytnuté preddavky na dlhodobý hmotný majetok', 1)^
insert into ChartAccounts (AccountId, Name, AccountType) values (53, 'Poskytnuté preddavky na dlhodobý finančný majetok', 1)^
insert into ChartAccounts (AccountId, Name, AccountType) values (61, 'Podielové cenné papiere a podiely v spol.v ovl.os.', 1)^
insert into ChartAccounts (AccountId, Name, AccountType) values (62, 'Podielové cenné papiere a podiely v spol.s pods.v.', 1)^
insert into ChartAccounts (AccountId, Name, AccountType) values (65, 'Dlhové cenné papiere držané do splatnosti', 1)^
insert into ChartAccounts (AccountId, Name, AccountType) values (66, 'Pôžičky podnikom v skupine', 1)^
insert into ChartAccounts (AccountId, Name, AccountType) values (67, 'Ostatné pôžičky', 1)^
insert into ChartAccounts (AccountId, Name, AccountType) values (69, 'Ostatný dlhodobý finančný majetok', 1)^
insert into ChartAccounts (AccountId, Name, AccountType) values (72, 'Oprávky k nehmotnému výsledku z vývojovej činnosti', 1)^
insert into ChartAccounts (AccountId, Name, AccountType) values (73, 'Oprávky k softvéru', 1)^
insert into ChartAccounts (AccountId, Name, AccountType) values (74, 'Oprávky k oceniteľným právam', 1)^
insert into ChartAccounts (AccountId, Name, AccountType) values (78, 'Oprávky k drobnému dlhodobému nehmotnému majetku', 1)^
insert into ChartAccounts (AccountId, Name, AccountType) values (79, 'Oprávky k ostatnému dlhodobému nehmotnému majetku', 1)^
insert into ChartAccounts (AccountId, Name, AccountType) values (81, 'Oprávky k stavbám', 1)^
insert into ChartAccounts (AccountId, Name, AccountType) values (82, 'Oprávky k samost. hnut. veciam a k súborom hn.vecí', 1)^
insert into ChartAccounts (AccountId, Name, AccountType) values (83, 'Oprávky k dopravným prostriedkom', 1)^
insert into ChartAccounts (AccountId, Name, AccountType) values (85, 'Oprávky k pestovateľským celkom a trvalým porastom', 1)^
insert into ChartAccounts (AccountId, Name, AccountType) values (86, 'Oprávky k základnému stádu a ťažným zvieratám', 1)^
insert into ChartAccounts (AccountId, Name, AccountType) values (88, 'Oprávky k drobnému dlhodobému hmotnému majetku', 1)^
insert into ChartAccounts (AccountId, Name, AccountType) values (89, 'Oprávky k ostatnému dlhodobému hmotnému majetku', 1)^
insert into ChartAccounts (AccountId, Name, AccountType) values (91, 'Opravná položka k dlhodobému nehmotnému majetku', 1)^
insert into ChartAccounts (AccountId, Name, AccountType) values (92, 'Opravná položka k dlhodobému hmotnému majetku', 1)^
insert into ChartAccounts (AccountId, Name, AccountType) values (93, 'Opravná položka k dlhodobému nedokonč.nehm.majetku', 1)^
insert into ChartAccounts (AccountId, Name, AccountType) values (94, 'Opravná položka k dlhodobému nedokonč.hmot.majetku', 1)^
insert into ChartAccounts (AccountId, Name, AccountType) values (95, 'Opravná položka k poskytnutým preddavkom', 1)^
insert into ChartAccounts (AccountId, Name, AccountType) values (96, 'Opravná položka k dlhodobému finančnému majetku', 1)^
insert into ChartAccounts (AccountId, Name, AccountType) values (111, 'Obstaranie materiálu', 1)^
insert into ChartAccounts (AccountId, Name, AccountType) values (112, 'Materiál na sklade', 1)^
insert into ChartAccounts (AccountId, Name, AccountType) values (119, 'Materiál na ceste', 1)^
insert into ChartAccounts (AccountId, Name, AccountType) values (121, 'Nedokončená výroba', 1)^
insert into ChartAccounts (AccountId, Name, AccountType) values (122, 'Polotovary vlastnej výroby', 1)^
insert into ChartAccounts (AccountId, Name, AccountType) values (123, 'Výrobky', 1)^
insert into ChartAccounts (AccountId, Name, AccountType) values (124, 'Zvieratá', 1)^
insert into ChartAccounts (AccountId, Name, AccountType) values (131, 'Obstaranie tovaru', 1)^
insert into ChartAccounts (AccountId, Name, AccountType) values (132, 'Tovar na sklade', 1)^
insert into ChartAccounts (AccountId, Name, AccountType) values (139, 'Tovar na ceste', 1)^
insert into ChartAccounts (AccountId, Name, AccountType) values (191, 'Opravná položka k materiálu', 1)^
insert into ChartAccounts (AccountId, Name, AccountType) values (192, 'Opravná položka k nedokončenej výrobe', 1)^
insert into ChartAccounts (AccountId, Name, AccountType) values (193, 'Opravná položka k polotovarom vlastnej výroby', 1)^
insert into ChartAccounts (AccountId, Name, AccountType) values (194, 'Opravná položka k výrobkom', 1)^
insert into ChartAccounts (AccountId, Name, AccountType) values (195, 'Opravná položka k zvieratám', 1)^
insert into ChartAccounts (AccountId, Name, AccountType) values (196, 'Opravná položka k tovaru', 1)^
insert into ChartAccounts (AccountId, Name, AccountType) values (211, 'Pokladnica', 1)^
insert into ChartAccounts (AccountId, Name, AccountType) values (213, 'Ceniny', 1)^
insert into ChartAccounts (AccountId, Name, AccountType) values (221, 'Bankové účty', 1)^
insert into ChartAccounts (AccountId, Name, AccountType) values (231, 'Krátkodobé bankové úvery', 2)^
insert into ChartAccounts (AccountId, Name, AccountType) values (232, 'Eskontné úvery', 2)^
insert into ChartAccounts (AccountId, Name, AccountType) values (241, 'Krátkodobé dlhopisy emitované účtovnou jednotkou', 2)^
insert into ChartAccounts (AccountId, Name, AccountType) values (249, 'Ostatné krátkodobé finančné výpomoci', 2)^
insert into ChartAccounts (AccountId, Name, AccountType) values (251, 'Majetkové cenné papiere na obchodovanie', 1)^
insert into ChartAccounts (AccountId, Name, AccountType) values (253, 'Dlhové cenné papiere na obchodovanie', 1)^
insert into ChartAccounts (AccountId, Name, AccountType) values (255, 'Vlastné dlhopisy', 1)^
insert into ChartAccounts (AccountId, Name, AccountType) values (256, 'Dlhové cenné papiere so spl.do 1 roka drž. do spl.', 1)^
insert into ChartAccounts (AccountId, Name, AccountType) values (257, 'Ostatné realizovateľné cenné papiere', 1)^
insert into ChartAccounts (AccountId, Name, AccountType) values (259, 'Obstaranie krátkodobého finančného majetku', 1)^
insert into ChartAccounts (AccountId, Name, AccountType) values (261, 'Peniaze na ceste', 1)^
insert into ChartAccounts (AccountId, Name, AccountType) values (291, 'Opravné položky ku krátkodobému finančnému majetku', 1)^
insert into ChartAccounts (AccountId, Name, AccountType) values (311, 'Odberatelia', 1)^
insert into ChartAccounts (AccountId, Name, AccountType) values (312, 'Zmenky na inkaso', 1)^
insert into ChartAccounts (AccountId, Name, AccountType) values (313, 'Pohľadávky za eskontované cenné papiere', 1)^
insert into ChartAccounts (AccountId, Name, AccountType) values (314, 'Poskytnuté prevádzkové preddavky', 1)^
insert into ChartAccounts (AccountId, Name, AccountType) values (315, 'Ostatné pohľadávky', 1)^
insert into ChartAccounts (AccountId, Name, AccountType) values (321, 'Dodávatelia', 2)^
insert into ChartAccounts (AccountId, Name, AccountType) values (322, 'Zmenky na úhradu', 2)^
insert into ChartAccounts (AccountId, Name, AccountType) values (323, 'Krátkodobé rezervy', 2)^
insert into ChartAccounts (AccountId, Name, AccountType) values (324, 'Prijaté preddavky', 2)^
insert into ChartAccounts (AccountId, Name, AccountType) values (325, 'Ostatné záväzky', 2)^
insert into ChartAccounts (AccountId, Name, AccountType) values (326, 'Nevyfakturované dodávky', 2)^
insert into ChartAccounts (AccountId, Name, AccountType) values (331, 'Zamestnanci', 2)^
insert into ChartAccounts (AccountId, Name, AccountType) values (333, 'Ostatné záväzky voči zamestnancom', 2)^
insert into ChartAccounts (AccountId, Name, AccountType) values (335, 'Pohľadávky voči zamestnancom', 1)^
insert into ChartAccounts (AccountId, Name, AccountType) values (336, 'Zúčtovanie so Sociálnou poisťovňou a zdrav. poisť.', 2)^
insert into ChartAccounts (AccountId, Name, AccountType) values (341, 'Daň z príjmov', 2)^
insert into ChartAccounts (AccountId, Name, AccountType) values (342, 'Ostatné priame dane', 2)^
insert into ChartAccounts (AccountId, Name, AccountType) values (343, 'Daň z pridanej hodnoty', 2)^
insert into ChartAccounts (AccountId, Name, AccountType) values (345, 'Ostatné dane a poplatky', 2)^
insert into ChartAccounts (AccountId, Name, AccountType) values (346, 'Dotácie a ostatné zúčtovanie so štátnym rozpočtom', 2)^
insert into ChartAccounts (AccountId, Name, AccountType) values (348, 'Dotácie a zúčtovanie s rozpočtami územnej samospr.', 2)^
insert into ChartAccounts (AccountId, Name, AccountType) values (358, 'Pohľadávky voči účastníkom združení', 1)^
insert into ChartAccounts (AccountId, Name, AccountType) values (367, 'Záväzky z upísaných nespl. cenných papierov a vkl.', 2)^
insert into ChartAccounts (AccountId, Name, AccountType) values (368, 'Záväzky voči účastníkom združení', 2)^
insert into ChartAccounts (AccountId, Name, AccountType) values (373, 'Pohľadávky a záväzky z pevných termín. operácií', 1)^
insert into ChartAccounts (AccountId, Name, AccountType) values (375, 'Pohľadávky z dlhopisov emitovaných účt. jednotkou', 1)^
insert into ChartAccounts (AccountId, Name, AccountType) values (378, 'Iné pohľadávky', 1)^
insert into ChartAccounts (AccountId, Name, AccountType) values (379, 'Iné záväzky', 2)^
insert into ChartAccounts (AccountId, Name, AccountType) values (381, 'Náklady budúcich období', 1)^
insert into ChartAccounts (AccountId, Name, AccountType) values (383, 'Výdavky budúcich období', 2)^
insert into ChartAccounts (AccountId, Name, AccountType) values (384, 'Výnosy budúcich období', 2)^
insert into ChartAccounts (AccountId, Name, AccountType) values (385, 'Príjmy budúcich období', 1)^
insert into ChartAccounts (AccountId, Name, AccountType) values (391, 'Opravná položka k pohľadávkam', 1)^
insert into ChartAccounts (AccountId, Name, AccountType) values (395, 'Vnútorné zúčtovanie', 1)^
insert into ChartAccounts (AccountId, Name, AccountType) values (396, 'Spojovací účet pri združení', 1)^
insert into ChartAccounts (AccountId, Name, AccountType) values (411, 'Základné imanie', 2)^
insert into ChartAccounts (AccountId, Name, AccountType) values (412, 'Peňažné fondy tvorené podľa osobitného predpisu', 2)^
insert into ChartAccounts (AccountId, Name, AccountType) values (413, 'Fond reprodukcie', 2)^
insert into ChartAccounts (AccountId, Name, AccountType) values (414, 'Oceňovacie rozdiely z precenenia majet. a záväzkov', 2)^
insert into ChartAccounts (AccountId, Name, AccountType) values (415, 'Oceňovacie rozdiely z precenenia kapitál. účastín', 2)^
insert into ChartAccounts (AccountId, Name, AccountType) values (421, 'Rezervný fond', 2)^
insert into ChartAccounts (AccountId, Name, AccountType) values (423, 'Fondy tvorené zo zisku', 2)^
insert into ChartAccounts (AccountId, Name, AccountType) values (427, 'Ostatné fondy', 2)^
insert into ChartAccounts (AccountId, Name, AccountType) values (428, 'Nevysporiadaný výsledok hospodárenia minul. rokov', 2)^
insert into ChartAccounts (AccountId, Name, AccountType) values (431, 'Výsledok hospodárenia v schvaľovaní', 2)^
insert into ChartAccounts (AccountId, Name, AccountType) values (451, 'Rezervy zákonné', 2)^
insert into ChartAccounts (AccountId, Name, AccountType) values (459, 'Ostané rezervy', 2)^
insert into ChartAccounts (AccountId, Name, AccountType) values (461, 'Dlhodobé bankové úvery', 2)^
insert into ChartAccounts (AccountId, Name, AccountType) values (472, 'Záväzky zo sociálneho fondu', 2)^
insert into ChartAccounts (AccountId, Name, AccountType) values (473, 'Vydané dlhopisy', 2)^
insert into ChartAccounts (AccountId, Name, AccountType) values (474, 'Záväzky z nájmu', 2)^
insert into ChartAccounts (AccountId, Name, AccountType) values (475, 'Dlhodobé prijaté preddavky', 2)^
insert into ChartAccounts (AccountId, Name, AccountType) values (476, 'Dlhodobé nevyfakturované dodávky', 2)^
insert into ChartAccounts (AccountId, Name, AccountType) values (478, 'Dlhodobé zmenky na úhradu', 2)^
insert into ChartAccounts (AccountId, Name, AccountType) values (479, 'Ostatné dlhodobé záväzky', 2)^
insert into ChartAccounts (AccountId, Name, AccountType) values (501, 'Spotreba materiálu', 3)^
insert into ChartAccounts (AccountId, Name, AccountType) values (502, 'Spotreba energie', 3)^
insert into ChartAccounts (AccountId, Name, AccountType) values (504, 'Predaný tovar', 3)^
insert into ChartAccounts (AccountId, Name, AccountType) values (511, 'Opravy a udržiavanie', 3)^
insert into ChartAccounts (AccountId, Name, AccountType) values (512, 'Cestovné', 3)^
insert into ChartAccounts (AccountId, Name, AccountType) values (513, 'Náklady na reprezentáciu', 3)^
insert into ChartAccounts (AccountId, Name, AccountType) values (518, 'Ostatné služby', 3)^
insert into ChartAccounts (AccountId, Name, AccountType) values (521, 'Mzdové náklady', 3)^
insert into ChartAccounts (AccountId, Name, AccountType) values (524, 'Zákonné sociálne poistenie a zdravotné poistenie', 3)^
insert into ChartAccounts (AccountId, Name, AccountType) values (525, 'Ostatné sociálne poistenie', 3)^
insert into ChartAccounts (AccountId, Name, AccountType) values (527, 'Zákonné sociálne náklady', 3)^
insert into ChartAccounts (AccountId, Name, AccountType) values (528, 'Ostatné sociálne náklady', 3)^
insert into ChartAccounts (AccountId, Name, AccountType) values (531, 'Daň z motorových vozidiel', 3)^
insert into ChartAccounts (AccountId, Name, AccountType) values (532, 'Daň z nehnuteľností', 3)^
insert into ChartAccounts (AccountId, Name, AccountType) values (538, 'Ostatné dane a poplatky', 3)^
insert into ChartAccounts (AccountId, Name, AccountType) values (541, 'Zmluvné pokuty a penále', 3)^
insert into ChartAccounts (AccountId, Name, AccountType) values (542, 'Ostatné pokuty a penále', 3)^
insert into ChartAccounts (AccountId, Name, AccountType) values (543, 'Odpísanie pohľadávky', 3)^
insert into ChartAccounts (AccountId, Name, AccountType) values (544, 'Úroky', 3)^
insert into ChartAccounts (AccountId, Name, AccountType) values (545, 'Kurzové straty', 3)^
insert into ChartAccounts (AccountId, Name, AccountType) values (546, 'Dary', 3)^
insert into ChartAccounts (AccountId, Name, AccountType) values (547, 'Osobitné náklady', 3)^
insert into ChartAccounts (AccountId, Name, AccountType) values (548, 'Manká a škody', 3)^
insert into ChartAccounts (AccountId, Name, AccountType) values (549, 'Iné ostatné náklady', 3)^
insert into ChartAccounts (AccountId, Name, AccountType) values (551, 'Odpisy dlhodobého nehmotného a hmotného majetku', 3)^
insert into ChartAccounts (AccountId, Name, AccountType) values (552, 'Zostatková cena predaného nehm. a hm. majetku', 3)^
insert into ChartAccounts (AccountId, Name, AccountType) values (553, 'Predané cenné papiere', 3)^
insert into ChartAccounts (AccountId, Name, AccountType) values (554, 'Predaný materiál', 3)^
insert into ChartAccounts (AccountId, Name, AccountType) values (555, 'Náklady na krátkodobý finančný majetok', 3)^
insert into ChartAccounts (AccountId, Name, AccountType) values (556, 'Tvorba fondov', 3)^
insert into ChartAccounts (AccountId, Name, AccountType) values (557, 'Náklady na precenenie cenných papierov', 3)^
insert into ChartAccounts (AccountId, Name, AccountType) values (558, 'Tvorba a zúčtovanie opravných položiek', 3)^
insert into ChartAccounts (AccountId, Name, AccountType) values (559, 'Tvorba a zúčtovanie zákonných opravných položiek', 3)^
insert into ChartAccounts (AccountId, Name, AccountType) values (561, 'Poskytnuté príspevky organizačným zložkám', 3)^
insert into ChartAccounts (AccountId, Name, AccountType) values (562, 'Poskytnuté príspevky iným účtovným jednotkám', 3)^
insert into ChartAccounts (AccountId, Name, AccountType) values (563, 'Poskytnuté príspevky fyzickým osobám', 3)^
insert into ChartAccounts (AccountId, Name, AccountType) values (567, 'Poskytnuté príspevky z verejnej zbierky', 3)^
insert into ChartAccounts (AccountId, Name, AccountType) values (591, 'Daň z príjmov', 3)^
insert into ChartAccounts (AccountId, Name, AccountType) values (595, 'Dodatočné odvody dane z príjmov', 3)^
insert into ChartAccounts (AccountId, Name, AccountType) values (601, 'Tržby za vlastné výrobky', 4)^
insert into ChartAccounts (AccountId, Name, AccountType) values (602, 'Tržby z predaja služieb', 4)^
insert into ChartAccounts (AccountId, Name, AccountType) values (604, 'Tržby za predaný tovar', 4)^
insert into ChartAccounts (AccountId, Name, AccountType) values (611, 'Zmena stavu zásob nedokončenej výroby', 4)^
insert into ChartAccounts (AccountId, Name, AccountType) values (612, 'Zmena stavu zásob polotovarov', 4)^
insert into ChartAccounts (AccountId, Name, AccountType) values (613, 'Zmena stavu zásob výrobkov', 4)^
insert into ChartAccounts (AccountId, Name, AccountType) values (614, 'Zmena stavu zásob zvierat', 4)^
insert into ChartAccounts (AccountId, Name, AccountType) values (621, 'Aktivácia materiálu a tovaru', 4)^
insert into ChartAccounts (AccountId, Name, AccountType) values (622, 'Aktivácia vnútroorganizačných služieb', 4)^
insert into ChartAccounts (AccountId, Name, AccountType) values (623, 'Aktivácia dlhodobého nehmotného majetku', 4)^
insert into ChartAccounts (AccountId, Name, AccountType) values (624, 'Aktivácia dlhodobého hmotného majetku', 4)^
insert into ChartAccounts (AccountId, Name, AccountType) values (641, 'Zmluvné pokuty a penále', 4)^
insert into ChartAccounts (AccountId, Name, AccountType) values (642, 'Ostatné pokuty a penále', 4)^
insert into ChartAccounts (AccountId, Name, AccountType) values (643, 'Platby za odpísané pohľadávky', 4)^
insert into ChartAccounts (AccountId, Name, AccountType) values (644, 'Úroky', 4)^
insert into ChartAccounts (AccountId, Name, AccountType) values (645, 'Kurzové zisky', 4)^
insert into ChartAccounts (AccountId, Name, AccountType) values (646, 'Prijaté dary', 4)^
insert into ChartAccounts (AccountId, Name, AccountType) values (647, 'Osobitné výnosy', 4)^
insert into ChartAccounts (AccountId, Name, AccountType) values (648, 'Zákonné poplatky', 4)^
insert into ChartAccounts (AccountId, Name, AccountType) values (649, 'Iné ostatné výnosy', 4)^
insert into ChartAccounts (AccountId, Name, AccountType) values (651, 'Tržby z predaja dlhodobého nehmot. a hmot. majetku', 4)^
insert into ChartAccounts (AccountId, Name, AccountType) values (652, 'Výnosy z dlhodobého finančného majetku', 4)^
insert into ChartAccounts (AccountId, Name, AccountType) values (653, 'Tržby z predaja cenných papierov a podielov', 4)^
insert into ChartAccounts (AccountId, Name, AccountType) values (654, 'Tržby z predaja materiálu', 4)^
insert into ChartAccounts (AccountId, Name, AccountType) values (655, 'Výnosy z krátkodobého finančného majetku', 4)^
insert into ChartAccounts (AccountId, Name, AccountType) values (656, 'Výnosy z použitia fondu', 4)^
insert into ChartAccounts (AccountId, Name, AccountType) values (657, 'Výnosy z precenenia cenných papierov', 4)^
insert into ChartAccounts (AccountId, Name, AccountType) values (658, 'Výnosy z nájmu majetku', 4)^
insert into ChartAccounts (AccountId, Name, AccountType) values (661, 'Prijaté príspevky od organizačných zložiek', 4)^
insert into ChartAccounts (AccountId, Name, AccountType) values (662, 'Prijaté príspevky od iných organizácií', 4)^
insert into ChartAccounts (AccountId, Name, AccountType) values (663, 'Prijaté príspevky od fyzických osôb', 4)^
insert into ChartAccounts (AccountId, Name, AccountType) values (664, 'Prijaté členské príspevky', 4)^
insert into ChartAccounts (AccountId, Name, AccountType) values (665, 'Príspevky z podielu zaplatenej dane', 4)^
insert into ChartAccounts (AccountId, Name, AccountType) values (667, 'Prijaté príspevky z verejných zbierok', 4)^
insert into ChartAccounts (AccountId, Name, AccountType) values (691, 'Dotácie', 4)^
insert into ChartAccounts (AccountId, Name, AccountType) values (701, 'Začiatočný účet súvahový', 5)^
insert into ChartAccounts (AccountId, Name, AccountType) values (702, 'Konečný účet súvahový', 5)^
insert into ChartAccounts (AccountId, Name, AccountType) values (711, 'Účet výsledku hospodárenia', 5)^
insert into ChartAccounts (AccountId, Name, AccountType) values (799, 'Vyrovnávací účet k podsúvahovým účtom', 6)^
commit^

/* ---- Analytic accounts of the association ---- */
create table Accounts (
  AccountId      D_ID not null,
  Name           D_C50,
  AccountType    D_INT not null,
  IsTaxable      D_BOOL not null,
  InitialBalance D_PRICE,
  TransferAccId  D_ID,
  constraint un_Accounts_AccountId primary key (AccountId),
  constraint fk_Accounts_Accounts foreign key (TransferAccId) references Accounts (AccountId)
    on update cascade on delete no action
)^
insert into Accounts (AccountId, Name, AccountType, IsTaxable, InitialBalance, TransferAccId) values (211000, 'Pokladnica', 1, 0, 0, null)^
insert into Accounts (AccountId, Name, AccountType, IsTaxable, InitialBalance, TransferAccId) values (261000, 'Peniaze na ceste', 1, 0, 0, null)^
insert into Accounts (AccountId, Name, AccountType, IsTaxable, InitialBalance, TransferAccId) values (315100, 'Predpisy mesačných záloh', 1, 0, 0, null)^
insert into Accounts (AccountId, Name, AccountType, IsTaxable, InitialBalance, TransferAccId) values (315110, 'Zálohy uhradené po 31.12.', 1, 0, 0, null)^
insert into Accounts (AccountId, Name, AccountType, IsTaxable, InitialBalance, TransferAccId) values (315200, 'Predpisy záloh na budúce obdobie', 1, 0, 0, null)^
insert into Accounts (AccountId, Name, AccountType, IsTaxable, InitialBalance, TransferAccId) values (315300, 'Pohľadávky z vyúčtovania', 1, 0, 0, null)^
insert into Accounts (AccountId, Name, AccountType, IsTaxable, InitialBalance, TransferAccId) values (324000, 'Prijaté preddavky na služby', 2, 0, 0, null)^
insert into Accounts (AccountId, Name, AccountType, IsTaxable, InitialBalance, TransferAccId) values (324300, 'Vyúčtovanie prijatých preddavkov na služby', 2, 0, 0, null)^
insert into Accounts (AccountId, Name, AccountType, IsTaxable, InitialBalance, TransferAccId) values (326000, 'Nevyfakturované dodávky', 2, 0, 0, null)^
insert into Accounts (AccountId, Name, AccountType, IsTaxable, InitialBalance, TransferAccId) values (381000, 'Náklady budúcich období', 1, 0, 0, null)^
insert into Accounts (AccountId, Name, AccountType, IsTaxable, InitialBalance, TransferAccId) values (384000, 'Výnosy budúcich období', 2, 0, 0, null)^
insert into Accounts (AccountId, Name, AccountType, IsTaxable, InitialBalance, TransferAccId) values (395000, 'Vnútorné zúčtovanie', 1, 0, 0, null)^
insert into Accounts (AccountId, Name, AccountType, IsTaxable, InitialBalance, TransferAccId) values (412000, 'Fond prevádzky, údržby a opráv', 2, 0, 0, null)^
insert into Accounts (AccountId, Name, AccountType, IsTaxable, InitialBalance, TransferAccId) values (431000, 'Výsledok hospodárenia v schvaľovaní', 2, 0, 0, null)^
insert into Accounts (AccountId, Name, AccountType, IsTaxable, InitialBalance, TransferAccId) values (556000, 'Tvorba fondov', 3, 0, 0, null)^
insert into Accounts (AccountId, Name, AccountType, IsTaxable, InitialBalance, TransferAccId) values (647000, 'Osobitné výnosy (správa domu)', 4, 0, 0, null)^
insert into Accounts (AccountId, Name, AccountType, IsTaxable, InitialBalance, TransferAccId) values (656000, 'Výnosy z použitia fondu', 4, 0, 0, null)^
insert into Accounts (AccountId, Name, AccountType, IsTaxable, InitialBalance, TransferAccId) values (701000, 'Začiatočný účet súvahový', 5, 0, 0, null)^
insert into Accounts (AccountId, Name, AccountType, IsTaxable, InitialBalance, TransferAccId) values (702000, 'Konečný účet súvahový', 5, 0, 0, null)^
insert into Accounts (AccountId, Name, AccountType, IsTaxable, InitialBalance, TransferAccId) values (710000, 'Účet výsledku hospodárenia', 5, 0, 0, null)^
update Accounts set TransferAccId = 315300 where AccountId = 315100^
update Accounts set TransferAccId = 315100 where AccountId = 315200^
update Accounts set TransferAccId = 324300 where AccountId = 324000^
commit^

/* ---- Voucher types ---- */
create table VoucherTypes (
  VoucherTypeId D_ID not null,
  Name          D_C30,
  constraint pk_VoucherTypes primary key (VoucherTypeId)
)^
insert into VoucherTypes (VoucherTypeId, Name) values (0, 'Spoločné položky')^
insert into VoucherTypes (VoucherTypeId, Name) values (1, 'Bankový doklad - príjem')^
insert into VoucherTypes (VoucherTypeId, Name) values (2, 'Bankový doklad - výdavok')^
insert into VoucherTypes (VoucherTypeId, Name) values (3, 'Pokladničný doklad - príjem')^
insert into VoucherTypes (VoucherTypeId, Name) values (4, 'Pokladničný doklad - výdavok')^
insert into VoucherTypes (VoucherTypeId, Name) values (5, 'Interný doklad - príjem')^
insert into VoucherTypes (VoucherTypeId, Name) values (6, 'Interný doklad - výdavok')^
insert into VoucherTypes (VoucherTypeId, Name) values (7, 'Prijatá faktúra')^
insert into VoucherTypes (VoucherTypeId, Name) values (8, 'Iný záväzok')^
insert into VoucherTypes (VoucherTypeId, Name) values (9, 'Vydaná faktúra')^
insert into VoucherTypes (VoucherTypeId, Name) values (10, 'Iná pohľadávka')^
commit^

/* ---- Accounting items of the vouchers ---- */
create table DPurposes (
  PurposeId     D_ID not null,
  VoucherTypeId D_ID not null,
  Name          D_C35,
  Sequence      D_INT not null,
  constraint pk_DPurposes primary key (PurposeId),
  constraint fk_VoucherTypes_DPurposes foreign key (VoucherTypeId) references VoucherTypes (VoucherTypeId)
    on update cascade on delete no action
)^
create exception EX_UN_DPURPOSES_VTYPE_NAME 'EX_UN_DPURPOSES_VOUCHERTYPEID_NAME'^
create generator DPURPOSEID_GEN^
create trigger BI_DPURPOSES for DPurposes active before insert position 0 as
begin
  if (exists(select 1 from DPurposes where VoucherTypeId = new.VoucherTypeId and Name = new.Name)) then
    exception EX_UN_DPURPOSES_VTYPE_NAME;
  if (new.PurposeId is null) then new.PurposeId = gen_id(DPURPOSEID_GEN, 1);
end^
create trigger BU_DPURPOSES for DPurposes active before update position 0 as
begin
  if ((new.VoucherTypeId is distinct from old.VoucherTypeId) or (new.Name is distinct from old.Name)) then
    if (exists(select 1 from DPurposes where VoucherTypeId = new.VoucherTypeId and Name = new.Name
                                          and PurposeId <> new.PurposeId)) then
      exception EX_UN_DPURPOSES_VTYPE_NAME;
end^
insert into DPurposes (PurposeId, VoucherTypeId, Name, Sequence) values (1, 0, 'Nezaúčtované', 9997)^
insert into DPurposes (PurposeId, VoucherTypeId, Name, Sequence) values (2, 0, 'Zálohy od vlastníkov', 9998)^
insert into DPurposes (PurposeId, VoucherTypeId, Name, Sequence) values (3, 0, 'Vyúčtovanie', 9999)^
insert into DPurposes (PurposeId, VoucherTypeId, Name, Sequence) values (4, 0, 'Prevod z iného účtu', 10000)^
insert into DPurposes (PurposeId, VoucherTypeId, Name, Sequence) values (5, 0, 'Prevod na iný účet', 10001)^
insert into DPurposes (PurposeId, VoucherTypeId, Name, Sequence) values (6, 0, 'Pohľadávky z vyúčtovania', 10002)^
insert into DPurposes (PurposeId, VoucherTypeId, Name, Sequence) values (7, 0, 'Storno neuhrad. predpisov - Služby', 10003)^
insert into DPurposes (PurposeId, VoucherTypeId, Name, Sequence) values (8, 0, 'Storno neuhrad. predpisov - FOÚ', 10004)^
insert into DPurposes (PurposeId, VoucherTypeId, Name, Sequence) values (9, 0, 'Storno neuhrad. predpisov - Správa', 10005)^
insert into DPurposes (PurposeId, VoucherTypeId, Name, Sequence) values (10, 0, 'Vyúčtovanie - centové vyrovnanie', 10006)^
set generator DPURPOSEID_GEN to 10^
commit^

/* ---- Posting rules of the items ---- */
create table AccountPlans (
  AccountPlanId D_ID not null,
  PurposeId     D_ID not null,
  Name          D_C35,
  DebitAccId    D_ID,
  CreditAccId   D_ID,
  constraint pk_AccountPlans primary key (AccountPlanId),
  constraint fk_DPurposes_AccountPlans foreign key (PurposeId) references DPurposes (PurposeId)
    on update cascade on delete cascade,
  constraint fk_Accounts_AccountPlans foreign key (DebitAccId) references Accounts (AccountId)
    on update cascade on delete no action,
  constraint fk_Accounts_AccountPlans_Credit foreign key (CreditAccId) references Accounts (AccountId)
    on update cascade on delete no action
)^
create generator ACCOUNTPLANID_GEN^
create trigger BI_ACCOUNTPLANS for AccountPlans active before insert position 0 as
begin
  if (new.AccountPlanId is null) then new.AccountPlanId = gen_id(ACCOUNTPLANID_GEN, 1);
end^
insert into AccountPlans (PurposeId, Name, DebitAccId, CreditAccId) values (7, 'Storno neuhrad. predpisov - Služby', 315300, 324300)^
insert into AccountPlans (PurposeId, Name, DebitAccId, CreditAccId) values (8, 'Storno neuhrad. predpisov - FOÚ', 315300, 412000)^
insert into AccountPlans (PurposeId, Name, DebitAccId, CreditAccId) values (9, 'Storno neuhrad. predpisov - Správa', 315300, 647000)^
insert into AccountPlans (PurposeId, Name, DebitAccId, CreditAccId) values (10, 'Centové vyrovnanie - Služby', 395000, 324300)^
insert into AccountPlans (PurposeId, Name, DebitAccId, CreditAccId) values (10, 'Centové vyrovnanie - FOÚ', 395000, 412000)^
insert into AccountPlans (PurposeId, Name, DebitAccId, CreditAccId) values (10, 'Centové vyrovnanie - Správa', 395000, 647000)^
/* The owners' money: a NULL account is the voucher's own money account (the
   bank account's analytic account, the cash 211000 or the internal 395000).
   Advances settle the monthly prescriptions of 315100, statement payments the
   statement receivables of 315300, and a transfer runs through the money in
   transit of 261000 (received on the income voucher, sent on the expense one). */
insert into AccountPlans (PurposeId, Name, DebitAccId, CreditAccId) values (2, 'Zálohy od vlastníkov', null, 315100)^
insert into AccountPlans (PurposeId, Name, DebitAccId, CreditAccId) values (3, 'Vyúčtovanie', null, 315300)^
insert into AccountPlans (PurposeId, Name, DebitAccId, CreditAccId) values (4, 'Prevod z iného účtu', null, 261000)^
insert into AccountPlans (PurposeId, Name, DebitAccId, CreditAccId) values (5, 'Prevod na iný účet', 261000, null)^
commit^

/* ---- Services into which the payments of an item are split ---- */
create table DPurposeServices (
  PurposeServiceId D_ID not null,
  PurposeId        D_ID not null,
  ServiceId        D_ID not null,
  ServicePartId    D_ID,
  constraint pk_DPurposeServices primary key (PurposeServiceId),
  constraint fk_DPurposes_DPurposeServices foreign key (PurposeId) references DPurposes (PurposeId)
    on update cascade on delete cascade
)^
create generator DPURPOSESERVICEID_GEN^
create trigger BI_DPURPOSESERVICES for DPurposeServices active before insert position 0 as
begin
  if (new.PurposeServiceId is null) then new.PurposeServiceId = gen_id(DPURPOSESERVICEID_GEN, 1);
end^
commit^

/* ---- Bank accounts and the system books ---- */
create table DBankAccounts (
  BankAccountId  D_ID not null,
  AccountNr      D_C20,
  BankCode       D_C4,
  AccountName    D_C20,
  AccountTag     D_C4 not null,
  BankName       D_C15,
  City           D_C20,
  InitialBalance D_PRICE,
  Frequency      D_INT,
  AccountId      D_ID,
  IsRenewalFund  D_BOOL not null,
  Sequence       D_INT not null,
  constraint pk_DBankAccounts primary key (BankAccountId),
  constraint un_DBankAccounts_AccountName unique (AccountName),
  constraint un_DBankAccounts_AccountTag unique (AccountTag)
)^
create generator DBANKACCOUNTID_GEN^
create trigger BI_DBANKACCOUNTS for DBankAccounts active before insert position 0 as
begin
  if (new.BankAccountId is null) then new.BankAccountId = gen_id(DBANKACCOUNTID_GEN, 1);
end^
insert into DBankAccounts (BankAccountId, AccountNr, BankCode, AccountName, AccountTag, BankName, City,
  InitialBalance, Frequency, AccountId, IsRenewalFund, Sequence) values (0, '0', '0', 'Cash', 'CASH', '0', '0', 0, 0, 211000, 0, 0)^
insert into DBankAccounts (BankAccountId, AccountNr, BankCode, AccountName, AccountTag, BankName, City,
  InitialBalance, Frequency, AccountId, IsRenewalFund, Sequence) values (-1, '0', '0', 'Transit', 'TRAN', '0', '0', 0, 0, 261000, 0, 0)^
insert into DBankAccounts (BankAccountId, AccountNr, BankCode, AccountName, AccountTag, BankName, City,
  InitialBalance, Frequency, AccountId, IsRenewalFund, Sequence) values (-2, '0', '0', 'Internal', 'INT', '0', '0', 0, 0, null, 0, 0)^
commit^

/* ---- Vouchers ---- */
create table DBookEntries (
  BookEntryId   D_ID not null,
  BankAccountId D_ID,
  VoucherTypeId D_ID,
  IsIncome      D_BOOL not null,
  SequenceNr    D_INT not null,
  EntryDate     D_DATE not null,
  VoucherNr     D_INT,
  PurposeId     D_ID not null,
  PartnerId     D_ID,
  OwnerId       D_ID,
  ServicePartId D_ID not null,
  FromPeriod    D_DATE,
  ToPeriod      D_DATE,
  LiabilityId   D_ID,
  ReceivableId  D_ID,
  Payment       D_PRICE not null,
  Description   D_C60,
  IsLocked      D_BOOL not null,
  IsMarked      D_BOOL not null,
  constraint pk_DBookEntries primary key (BookEntryId),
  constraint fk_DBankAccounts_DBookEntries foreign key (BankAccountId) references DBankAccounts (BankAccountId)
    on update no action on delete no action,
  constraint fk_VoucherTypes_DBookEntries foreign key (VoucherTypeId) references VoucherTypes (VoucherTypeId)
    on update cascade on delete no action,
  constraint fk_DPurposes_DBookEntries foreign key (PurposeId) references DPurposes (PurposeId)
    on update cascade on delete no action,
  constraint fk_Partners_DBookEntries foreign key (PartnerId) references Partners (PartnerId)
    on update no action on delete no action,
  constraint fk_Owners_DBookEntries foreign key (OwnerId) references Owners (OwnerId)
    on update no action on delete no action
)^
create index IX_DBOOKENTRIES_ENTRYDATE on DBookEntries (EntryDate)^
create generator DBOOKENTRYID_GEN^
create trigger BI_DBOOKENTRIES for DBookEntries active before insert position 0 as
begin
  if (new.BookEntryId is null) then new.BookEntryId = gen_id(DBOOKENTRYID_GEN, 1);
end^
commit^

/* ---- Splits of the vouchers into services ---- */
create table DServicePayments (
  BookEntryId D_ID not null,
  ServiceId   D_ID not null,
  Payment     D_PRICE not null,
  constraint pk_DServicePayments primary key (BookEntryId, ServiceId),
  constraint fk_DBookEntries_DServicePayment foreign key (BookEntryId) references DBookEntries (BookEntryId)
    on update cascade on delete cascade
)^

/* ---- References into the services ---- */
alter table DPurposeServices add constraint fk_Services_DPurposeServices foreign key (ServiceId)
  references Services (ServiceId) on update cascade on delete cascade^
alter table DPurposeServices add constraint fk_ServiceParts_DPurposeService foreign key (ServicePartId)
  references ServiceParts (ServicePartId) on update cascade on delete cascade^
alter table DBookEntries add constraint fk_ServiceParts_DBookEntries foreign key (ServicePartId)
  references ServiceParts (ServicePartId) on update cascade on delete no action^
alter table DServicePayments add constraint fk_Services_DServicePayments foreign key (ServiceId)
  references Services (ServiceId) on update cascade on delete no action^

set term ; ^
