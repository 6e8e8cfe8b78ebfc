/*
 * Resolves text expressions to live objects, behaviours and values, and writes back through the
 * same inspection that lists the fields. evaluate handles the fixed words, preferences and
 * process-wide fields first, then cuts the text into a target for resolveTarget and a chain that
 * evalFrom walks step by step. assign finds its target the same way but ends in an object setter
 * or a FieldWriter. Reading goes through a RecordReader, which collects the fields into a record,
 * so values are looked up by name in that record and not in the behaviour itself. Failures return
 * false with a message for the script author.
 */
#include "engine/app/Expression.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/NumberText.h"
#include "engine/core/QuoteInput.h"
#include "engine/render/PoseBlend.h"

namespace eng {

// Hands a RecordReader to inspect and takes the record it filled. The whole behaviour is inspected
// each time, even when readField wants a single field.
ValueRecord readFields(Behaviour& b) {
    RecordReader r;
    b.inspect(r);
    return std::move(r.record);
}

// Leaves out untouched when no field matches, so callers can probe several behaviours with the
// same variable.
bool readField(Behaviour& b, const std::string& name, Value& out) {
    for (auto& [n, v] : readFields(b))
        if (n == name) {
            out = v;
            return true;
        }
    return false;
}

namespace {

RefValue refTo(SceneObject* o, Behaviour* b) {
    RefValue r;
    // shared_from_this yields a pointer to a base type, hence the cast. The reference keeps the
    // memory valid but not the object in play, which is why users of a RefValue also test alive().
    if (o) r.object = std::static_pointer_cast<SceneObject>(o->shared_from_this());
    if (b) r.behaviour = std::static_pointer_cast<Behaviour>(b->shared_from_this());
    return r;
}

// Splits "Name#3" into ("Name", 3); a name whose "#..." is not digits keeps it as part of the name.
bool splitIndex(const std::string& s, std::string& name, int& nth, std::string& error) {
    nth = 0;
    name = s;
    size_t hash = s.rfind('#');
    // A trailing "#" with nothing after it stays part of the name, and nth stays 0. "Coin" and
    // "Coin#0" therefore mean the same match.
    if (hash == std::string::npos || hash + 1 >= s.size()) return true;
    for (size_t i = hash + 1; i < s.size(); ++i)
        if (s[i] < '0' || s[i] > '9') return true;
    // Digits too large for an int are an error, not a name. "Coin#2" becomes ("Coin", 2), while
    // "Lane#A" has already returned whole above.
    int64_t k = 0;
    if (!readWhole(std::string_view(s).substr(hash + 1), 0, INT32_MAX, k, error))
        return error = "in " + quoteInput(s) + " the match number " + error, false;
    name = s.substr(0, hash);
    nth = int(k);
    return true;
}

// Reads a member of a value: fields of behaviours (or of any behaviour on an object), record members.
bool member(const Value& v, const std::string& name, Value& out, std::string& error) {
    // Lists come first and end here either way: they offer only their length, under three
    // spellings.
    if (auto l = v.as<ValueList>()) {
        if (name == "size" || name == "Count" || name == "Length") {
            out = Value(int64_t(l->size()));
            return true;
        }
        error = "a list has no member " + quoteInput(name) + " (use [i] or .size)";
        return false;
    }
    if (auto m = v.member(name)) {
        out = *m;
        return true;
    }
    if (auto r = v.as<RefValue>()) {
        // A reference to a behaviour is searched alone. One that holds just an object takes the
        // field from its first live behaviour that has it, so the order of behaviours decides when
        // two share a field name.
        if (r->behaviour) {
            if (readField(*r->behaviour, name, out)) return true;
            error = std::string(r->behaviour->typeName()) + " has no field " + quoteInput(name);
            return false;
        }
        if (r->object) {
            for (auto& b : r->object->behaviours())
                if (b->alive() && readField(*b, name, out)) return true;
            error = "no behaviour of '" + r->object->path() + "' has a field " + quoteInput(name);
            return false;
        }
        error = "cannot read " + quoteInput(name) + " of an empty reference";
        return false;
    }
    if (auto p = v.as<glm::vec3>()) {
        if (name == "x") return out = Value(p->x), true;
        if (name == "y") return out = Value(p->y), true;
        if (name == "z") return out = Value(p->z), true;
    }
    error = "cannot read " + quoteInput(name) + " of " + printableLine(v.print(), 80);
    return false;
}

bool findFieldOnObject(SceneObject& o, const char* field, Value& out) {
    for (auto& b : o.behaviours())
        if (b->alive() && readField(*b, field, out)) return true;
    return false;
}

bool property(const Value& v, const std::string& prop, Value& out, std::string& error) {
    auto r = v.as<RefValue>();
    // A target found by type name or @Type carries its owner in the reference too, so properties
    // such as :position work on it as they do on a plain object.
    SceneObject* o = r ? r->object.get() : nullptr;
    if (!o || !o->alive()) {
        error = "':" + prop + "' needs a live object, got " + v.print();
        return false;
    }
    if (prop == "active") return out = Value(o->activeSelf()), true;
    if (prop == "visible") return out = Value(o->activeInHierarchy()), true;
    if (prop == "position") return out = Value(o->position()), true;
    if (prop == "drawnPosition") return out = Value(PoseBlend::drawnPosition(*o)), true;
    if (prop == "localPosition") return out = Value(o->localPosition()), true;
    if (prop == "scale") return out = Value(o->localScale()), true;
    if (prop == "rotation") return out = Value(o->eulerAngles()), true;
    if (prop == "localRotation") return out = Value(o->localEulerAngles()), true;
    if (prop == "name") return out = Value(o->name), true;
    if (prop == "tag") return out = Value(o->tag), true;
    if (prop == "path") return out = Value(o->path()), true;
    if (prop == "childCount") return out = Value(int64_t(o->childCount())), true;
    // These three are not kept on the object: they are read as fields from its first live
    // behaviour that has one, with :fill looked up as "fillAmount".
    const char* field = prop == "text" ? "text" : prop == "color" ? "color" : prop == "fill" ? "fillAmount" : nullptr;
    if (field) {
        if (findFieldOnObject(*o, field, out)) return true;
        error = "'" + o->path() + "' has nothing with a " + field;
        return false;
    }
    error = "unknown property " + quoteInput(":" + prop);
    return false;
}

}  // namespace

// Splits off @Type, then #K, then looks for an object and falls back to a behaviour type name.
// behaviour stays null for a plain object, which tells callers to search all its behaviours. On
// failure obj may already be set, as when the @Type part is missing from the object, so go by the
// return value alone.
bool Expression::resolveTarget(const std::string& target, SceneObject*& obj, Behaviour*& behaviour,
                               std::string& error) const {
    obj = nullptr;
    behaviour = nullptr;
    World& w = engine_.world();
    std::string objPart = target, typePart;
    // Cutting at '@' first leaves the match number with the object: "Enemy#2@Health" gives
    // "Enemy#2" and "Health".
    if (size_t at = target.find('@'); at != std::string::npos) {
        objPart = target.substr(0, at);
        typePart = target.substr(at + 1);
    }
    std::string name;
    int nth;
    if (!splitIndex(objPart, name, nth, error)) return false;
    // Active objects are preferred; inactive ones can still be read.
    obj = nth == 0 ? w.find(name) : nullptr;
    if (!obj) obj = w.findAny(name, nth);
    // An object wins over a type of the same name. With an @Type part the text before it must be
    // an object, so the type lookup is skipped.
    if (!obj && typePart.empty()) {
        behaviour = w.findByTypeName(name, false, nth);
        if (!behaviour) behaviour = w.findByTypeName(name, true, nth);
        if (behaviour) {
            obj = behaviour->owner();
            return true;
        }
    }
    if (!obj) {
        error = "target not found: " + quoteInput(objPart);
        return false;
    }
    if (!typePart.empty()) {
        behaviour = obj->getByTypeName(typePart);
        if (!behaviour) {
            error = "'" + obj->path() + "' has no " + quoteInput(typePart);
            return false;
        }
    }
    return true;
}

bool Expression::evaluate(const std::string& expr, Value& out, std::string& error) const {
    // These words count only as the whole expression and hide an object of the same name;
    // "scene.size" would still look for a target called "scene".
    if (expr == "time") return out = Value(engine_.time().time()), true;
    if (expr == "unscaledTime") return out = Value(engine_.time().unscaledTime()), true;
    if (expr == "timeScale") return out = Value(engine_.time().timeScale()), true;
    if (expr == "scene") return out = Value(engine_.sceneName()), true;
    if (expr == "frame") return out = Value(int64_t(engine_.time().frameCount())), true;
    // Tested before the text is cut at separators, so a key may itself contain '.', ':' or '['.
    if (expr.rfind("pref:", 0) == 0) {
        if (!prefs_) return error = "no preferences store", false;
        out = prefs_(expr.substr(5));
        return true;
    }
    // Must come before the cut at ':' below, which would take the type for an object name and the
    // rest for a property.
    if (size_t sep = expr.find("::"); sep != std::string::npos) {
        std::string type = expr.substr(0, sep);
        std::string rest = expr.substr(sep + 2);
        const TypeInfo* ti = TypeRegistry::find(type);
        if (!ti || !ti->hasStatics()) return error = "no process-wide fields for type " + quoteInput(type), false;
        RecordReader r;
        ti->inspectStatics(r);
        // The process-wide fields become a record and the rest a normal chain: "Score::best.value"
        // walks ".best.value", so members and indexes work here too.
        return evalFrom(Value(std::move(r.record)), "." + rest, out, error);
    }
    size_t end = expr.find_first_of(".:[");
    std::string target = expr.substr(0, end);
    SceneObject* obj;
    Behaviour* b;
    if (!resolveTarget(target, obj, b, error)) return false;
    return evalFrom(Value(refTo(obj, b)), end == std::string::npos ? "" : expr.substr(end), out, error);
}

// Walks the chain from left to right, each step replacing cur with what it read. An empty chain
// gives back start, so a bare target evaluates to a reference. out is written only once each step
// has succeeded.
bool Expression::evalFrom(const Value& start, const std::string& chain, Value& out, std::string& error) const {
    Value cur = start;
    size_t i = 0;
    while (i < chain.size()) {
        char c = chain[i];
        // The search starts after the current separator, so j marks where this step's word ends,
        // or npos for the last word. The bracket case looks for its own ']' instead.
        size_t j = chain.find_first_of(".:[@", i + 1);
        if (c == '[') {
            size_t close = chain.find(']', i);
            if (close == std::string::npos) return error = "missing ']'", false;
            std::string idx = chain.substr(i + 1, close - i - 1);
            auto l = cur.as<ValueList>();
            if (!l)
                return error = "[" + printableLine(idx, 48) + "] applied to " + cur.print() + ", which is not a list",
                       false;
            int64_t k = 0;
            if (!readWhole(idx, 0, INT64_MAX, k, error)) return error.insert(0, "index "), false;
            // Indexes count from 0: a list of 3 takes [0] to [2]. readWhole has refused negative
            // numbers, so the cast to unsigned keeps the value.
            if (uint64_t(k) >= l->size())
                return error = "index " + idx + " out of range (size " + std::to_string(l->size()) + ")", false;
            Value next = (*l)[size_t(k)];
            cur = std::move(next);
            i = close + 1;
            continue;
        }
        std::string word = chain.substr(i + 1, j == std::string::npos ? std::string::npos : j - i - 1);
        if (word.empty()) return error = "empty name after " + quoteInput(std::string(1, c)), false;
        Value next;
        if (c == '.') {
            if (!member(cur, word, next, error)) return false;
        } else if (c == ':') {
            if (!property(cur, word, next, error)) return false;
        } else if (c == '@') {
            auto r = cur.as<RefValue>();
            if (!r || !r->object || !r->object->alive())
                return error = "@" + word + " needs a live object, got " + cur.print(), false;
            Behaviour* b = r->object->getByTypeName(word);
            if (!b) return error = "'" + r->object->path() + "' has no " + quoteInput(word), false;
            next = Value(refTo(r->object.get(), b));
        } else {
            // Reached only when text follows a ']' directly, as in "items[0]name"; elsewhere each
            // step starts on a separator.
            return error = "unexpected " + quoteInput(std::string(1, c)), false;
        }
        cur = std::move(next);
        i = j == std::string::npos ? chain.size() : j;
    }
    out = std::move(cur);
    return true;
}

namespace {
// Rewrites the member `path` (dotted) inside a record value.
bool setInRecord(Value& rec, const std::string& path, const Value& v, std::string& error) {
    auto* r = std::get_if<ValueRecord>(&rec.v);
    if (!r) return error = "not a record", false;
    size_t dot = path.find('.');
    std::string head = path.substr(0, dot);
    for (auto& [n, m] : *r)
        if (n == head) {
            if (dot == std::string::npos) {
                m = v;
                return true;
            }
            return setInRecord(m, path.substr(dot + 1), v, error);
        }
    return error = "no member " + quoteInput(head), false;
}

bool writeField(Behaviour& b, const std::string& path, const Value& v, std::string& error) {
    size_t dot = path.find('.');
    std::string field = path.substr(0, dot);
    Value value = v;
    // A member cannot be written alone: for "stats.hp" the whole stats record is read, hp is
    // changed in the copy, and the record is written back as one value. An unknown member fails
    // before the behaviour is touched.
    if (dot != std::string::npos) {
        Value current;
        if (!readField(b, field, current))
            return error = std::string(b.typeName()) + " has no field " + quoteInput(field), false;
        if (!setInRecord(current, path.substr(dot + 1), v, error)) return false;
        value = current;
    }
    // The writer passes through inspect as the reader does, and notes whether it met the field,
    // found it read-only or could not store the value. found is tested first, since the other two
    // mean nothing without a matching field.
    FieldWriter w(field, value);
    b.inspect(w);
    if (!w.found) return error = std::string(b.typeName()) + " has no field " + quoteInput(field), false;
    if (w.readOnlyField) return error = "field '" + field + "' is read-only", false;
    if (!w.error.empty()) return error = std::string(b.typeName()) + "." + path + " " + w.error, false;
    return true;
}
}  // namespace

bool Expression::assign(const std::string& expr, const Value& v, std::string& error) const {
    if (size_t sep = expr.find("::"); sep != std::string::npos) {
        std::string type = expr.substr(0, sep), field = expr.substr(sep + 2);
        const TypeInfo* ti = TypeRegistry::find(type);
        if (!ti || !ti->hasStatics()) return error = "no process-wide fields for type " + quoteInput(type), false;
        // The text after "::" is used whole as the field name, without the member splitting that
        // writeField does.
        FieldWriter w(field, v);
        ti->inspectStatics(w);
        if (!w.found) return error = type + " has no process-wide field " + quoteInput(field), false;
        if (w.readOnlyField) return error = "field '" + field + "' is read-only", false;
        if (!w.error.empty()) return error = type + "::" + field + " " + w.error, false;
        return true;
    }
    // '[' is not a separator here, so list entries can be read by index but not written.
    size_t end = expr.find_first_of(".:");
    if (end == std::string::npos) return error = "set needs TARGET.FIELD or TARGET:property", false;
    SceneObject* obj;
    Behaviour* b;
    if (!resolveTarget(expr.substr(0, end), obj, b, error)) return false;
    std::string rest = expr.substr(end + 1);
    if (expr[end] == ':') {
        auto vec = v.as<glm::vec3>();
        double d = 0;
        // The one property that takes no vector, so it is settled before the vector test; any
        // nonzero number switches the object on.
        if (rest == "active") {
            if (!v.toNumber(d)) return error = ":active takes true or false", false;
            obj->setActive(d != 0);
            return true;
        }
        if (!vec) return error = quoteInput(":" + rest) + " takes a vector (x, y, z)", false;
        if (rest == "position")
            obj->setPosition(*vec);
        else if (rest == "localPosition")
            obj->setLocalPosition(*vec);
        else if (rest == "scale")
            obj->setLocalScale(*vec);
        else if (rest == "rotation")
            obj->setEulerAngles(*vec);
        else
            return error = "cannot set " + quoteInput(":" + rest), false;
        return true;
    }
    // A target that names its behaviour is written directly, with no search of the owner's other
    // behaviours.
    if (b) return writeField(*b, rest, v, error);
    std::string field = rest.substr(0, rest.find('.'));
    for (auto& beh : obj->behaviours()) {
        Value probe;
        // The probe only shows which behaviour has the field. The first live one decides the
        // result: if its write fails, say on a read-only field, later ones are not tried.
        if (beh->alive() && readField(*beh, field, probe)) return writeField(*beh, rest, v, error);
    }
    return error = "no behaviour of '" + obj->path() + "' has a field " + quoteInput(field), false;
}

}  // namespace eng
