// Reference streams from the platform's own binary serializer, and the check that it reads ours.
//     mono Linkyard.exe write DIR     writes every_kind.bin, other_kinds.bin, one_entry.bin and
//                                     never_used.bin into DIR
//     mono Linkyard.exe verify FILE [other_kinds]
//                                     reads FILE and compares it with the every-kind store below, or
//                                     with the store of the kinds the game itself never writes
// Build: mcs -out:Linkyard.exe ReferenceStreams.cs (the assembly must be called Linkyard, version
// 1.0.0.0, which is the library name our writer records). The classes mirror
// foundation/save/save_test_records.h field for field.

using System;
using System.Collections;
using System.Collections.Generic;
using System.IO;
using System.Reflection;
using System.Runtime.Serialization.Formatters.Binary;

[assembly: AssemblyVersion("1.0.0.0")]

namespace Packs.DataManager.BaseDataStorage {
    [Serializable]
    public class DataDict {
        public Dictionary<string, object> _dict = new Dictionary<string, object>();
    }
}

namespace Linkyard.SaveTests {
    using Packs.DataManager.BaseDataStorage;

    public enum Star { Common = 0, Rare = 1, Epic = 2, Legendary = 3 }

    [Serializable]
    public class Cell {
        public int x, y, iconIndex;
        public Cell(int x, int y, int iconIndex) { this.x = x; this.y = y; this.iconIndex = iconIndex; }
    }

    [Serializable]
    public class Board {
        public List<Cell> cells;
    }

    // Classes the game does not know: it keeps them as they were written.
    [Serializable]
    public struct Spot {
        public short x, y;
    }

    [Serializable]
    public class Stranger {
        public long id;
        public string label;
        public int[] marks;
        public Spot spot;
        public Cell cell;
        public Star star;
        public object any;
        public DayOfWeek day;
        public Stranger next;
    }

    [Serializable]
    public class Pet {
        public double AwakeTimeRemain;
        public DateTime time;
        public TimeSpan length;
        public Star star;
        public string name;
        public bool sleeping;
        public float speed;
        public object extra;
        public Pet friendPet;
        public HashSet<string> foods;
        public Dictionary<string, int> counts;
    }

    public static class ReferenceStreams {
        // Every value kind, records, collections and shared objects; the C++ fixture test expects
        // exactly this content.
        static DataDict EveryKind() {
            var d = new DataDict()._dict;
            d["bool"] = true;
            d["int"] = -7;
            d["float"] = 0.75f;
            d["double"] = 1234.5;
            d["utc"] = new DateTime(2024, 5, 6, 7, 8, 9, DateTimeKind.Utc);
            d["local"] = new DateTime(638505988891234567, DateTimeKind.Local);
            d["unspecified"] = new DateTime(2024, 5, 6);
            d["span"] = new TimeSpan(-54300000000);
            d["enum"] = Star.Legendary;
            d["string"] = "été";
            d["empty"] = "";
            d["null"] = null;

            var friend = new Pet { name = "Bo" };
            d["pet"] = new Pet {
                AwakeTimeRemain = 12.5, time = new DateTime(2024, 5, 6, 7, 8, 9, 123, DateTimeKind.Local),
                length = TimeSpan.FromMinutes(-90.5), star = Star.Epic, name = "Ëlla", sleeping = true, speed = 0.75f,
                extra = 42, friendPet = friend, foods = new HashSet<string> { "apple", "fish" },
                counts = new Dictionary<string, int> { { "hearts", 3 } },
            };
            d["friend"] = friend;
            var cell = new Cell(1, 2, 3);
            d["board"] = new Board { cells = new List<Cell> { cell, null, cell } };
            var ints = new List<int> { 1, 2, 3, 4, 5 };
            d["ints"] = ints;
            d["intsAgain"] = ints;
            d["strings"] = new List<string> { "a", null, "" };
            d["stars"] = new List<Star> { Star.Rare, Star.Legendary };
            d["set"] = new HashSet<string> { "x", "y" };
            d["neverUsedSet"] = new HashSet<int>();
            d["emptyList"] = new List<int>();
            d["emptyListToo"] = new List<int>();
            d["map"] = new Dictionary<string, int> { { "k", 1 } };
            d["cellMap"] = new Dictionary<Cell, int> { { new Cell(0, 1, 0), 8 } };
            d["nested"] = new Dictionary<string, object> { { "inner", new List<object> { 1, "two", null } } };
            var store = new DataDict();
            store._dict = d;
            return store;
        }

        // The format's kinds the game never writes itself, and classes it does not know.
        static DataDict OtherKinds() {
            var d = new DataDict()._dict;
            d["long"] = -1099511627776L;
            d["byte"] = (byte)200;
            d["sbyte"] = (sbyte)-5;
            d["short"] = (short)-300;
            d["ushort"] = (ushort)65000;
            d["uint"] = 4000000000u;
            d["ulong"] = 9223372036854775813ul;
            d["char"] = 'é';
            d["decimal"] = -12.50m;
            d["ints"] = new int[] { 1, 2, 3 };
            d["longs"] = new long[] { -1, 1L << 40 };
            d["chars"] = new char[] { 'a', 'ß' };
            d["strings"] = new string[] { "a", null, "" };
            d["objects"] = new object[] { 1, "x", null, Star.Rare, 2.5m };
            d["day"] = DayOfWeek.Friday;
            var cell = new Cell(4, 5, 6);
            d["stranger"] = new Stranger {
                id = 77, label = "far", marks = new int[] { 9, 8 }, spot = new Spot { x = -2, y = 3 }, cell = cell,
                star = Star.Epic, any = (ushort)7, day = DayOfWeek.Monday,
                next = new Stranger { id = 78, label = null, marks = null, cell = cell },
            };
            var store = new DataDict();
            store._dict = d;
            return store;
        }

        static void Write(string path, DataDict store) {
            using (var file = File.Create(path)) new BinaryFormatter().Serialize(file, store);
        }

        static DataDict Read(string path) {
            using (var file = File.OpenRead(path)) return (DataDict)new BinaryFormatter().Deserialize(file);
        }

        // Compares two graphs value by value; collections in order, records field by field.
        static void Same(object a, object b, string path) {
            if (a == null || b == null) {
                if (a != b) throw new Exception(path + ": one side is null");
                return;
            }
            Type type = a.GetType();
            if (type != b.GetType()) throw new Exception(path + ": " + type + " against " + b.GetType());
            if (a is DateTime) {
                var x = (DateTime)a;
                var y = (DateTime)b;
                if (x.Ticks != y.Ticks || x.Kind != y.Kind) throw new Exception(path + ": " + x.Ticks + " " + x.Kind + " against " + y.Ticks + " " + y.Kind);
                return;
            }
            if (type.IsPrimitive || type.IsEnum || a is string || a is TimeSpan || a is decimal) {
                if (!a.Equals(b)) throw new Exception(path + ": " + a + " against " + b);
                return;
            }
            if (a is IDictionary) {
                var x = new List<DictionaryEntry>();
                var y = new List<DictionaryEntry>();
                foreach (DictionaryEntry e in (IDictionary)a) x.Add(e);
                foreach (DictionaryEntry e in (IDictionary)b) y.Add(e);
                if (x.Count != y.Count) throw new Exception(path + ": " + x.Count + " entries against " + y.Count);
                for (int i = 0; i < x.Count; ++i) {
                    Same(x[i].Key, y[i].Key, path + " key " + i);
                    Same(x[i].Value, y[i].Value, path + "[" + x[i].Key + "]");
                }
                return;
            }
            if (a is IEnumerable) {
                var x = new List<object>();
                var y = new List<object>();
                foreach (object o in (IEnumerable)a) x.Add(o);
                foreach (object o in (IEnumerable)b) y.Add(o);
                if (x.Count != y.Count) throw new Exception(path + ": " + x.Count + " items against " + y.Count);
                for (int i = 0; i < x.Count; ++i) Same(x[i], y[i], path + "[" + i + "]");
                return;
            }
            foreach (var field in type.GetFields(BindingFlags.Instance | BindingFlags.Public | BindingFlags.NonPublic))
                Same(field.GetValue(a), field.GetValue(b), path + "." + field.Name);
        }

        static void Shared(object a, object b, string what) {
            if (!ReferenceEquals(a, b)) throw new Exception(what + " is no longer one shared object");
        }

        public static int Main(string[] args) {
            if (args.Length == 2 && args[0] == "write") {
                Write(Path.Combine(args[1], "every_kind.bin"), EveryKind());
                Write(Path.Combine(args[1], "other_kinds.bin"), OtherKinds());
                var one = new DataDict();
                one._dict["a"] = 5;
                Write(Path.Combine(args[1], "one_entry.bin"), one);
                Write(Path.Combine(args[1], "never_used.bin"), new DataDict());
                return 0;
            }
            if (args.Length == 3 && args[0] == "verify" && args[2] == "other_kinds") {
                try {
                    var read = Read(args[1])._dict;
                    var expected = OtherKinds()._dict;
                    if (read.Count != expected.Count) throw new Exception(read.Count + " entries, not " + expected.Count);
                    foreach (var entry in expected) Same(read[entry.Key], entry.Value, entry.Key);
                    var stranger = (Stranger)read["stranger"];
                    Shared(stranger.cell, stranger.next.cell, "the cell of both strangers");
                    Console.WriteLine("read " + read.Count + " entries, all as written");
                    return 0;
                } catch (Exception e) {
                    Console.Error.WriteLine("verify failed: " + e);
                    return 1;
                }
            }
            if (args.Length == 2 && args[0] == "verify") {
                try {
                    var read = Read(args[1])._dict;
                    var expected = EveryKind()._dict;
                    // Our store keeps its keys sorted, so the entries are compared by key.
                    if (read.Count != expected.Count) throw new Exception(read.Count + " entries, not " + expected.Count);
                    foreach (var entry in expected) Same(read[entry.Key], entry.Value, entry.Key);
                    Shared(read["ints"], read["intsAgain"], "the int list under two keys");
                    Shared(((Pet)read["pet"]).friendPet, read["friend"], "the friend pet");
                    var cells = ((Board)read["board"]).cells;
                    Shared(cells[0], cells[2], "the cell listed twice");
                    Console.WriteLine("read " + read.Count + " entries, all as written");
                    return 0;
                } catch (Exception e) {
                    Console.Error.WriteLine("verify failed: " + e);
                    return 1;
                }
            }
            Console.Error.WriteLine("usage: Linkyard.exe write DIR | verify FILE");
            return 2;
        }
    }
}
