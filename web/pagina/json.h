// Escritura de JSON para la página, sin reservar más que el texto: objetos,
// listas, textos con sus escapes y números (enteros o con las cifras justas
// para leerlos de vuelta).
#pragma once

#include <string>
#include <string_view>

#include "comun/texto_decimal.h"

namespace web {

class Json {
public:
    Json& abrir_objeto() { return abrir('{'); }
    Json& cerrar_objeto() { return cerrar('}'); }
    Json& abrir_lista() { return abrir('['); }
    Json& cerrar_lista() { return cerrar(']'); }
    Json& clave(std::string_view nombre) {
        texto(nombre);
        s_ += ':';
        despues_de_clave_ = true;
        return *this;
    }
    Json& texto(std::string_view t) {
        separar();
        s_ += '"';
        for (unsigned char c : t) {
            if (c == '"' || c == '\\') {
                s_ += '\\';
                s_ += char(c);
            } else if (c < 0x20) {
                static constexpr char cifras[] = "0123456789abcdef";
                s_ += "\\u00";
                s_ += cifras[c >> 4];
                s_ += cifras[c & 0xF];
            } else {
                s_ += char(c);
            }
        }
        s_ += '"';
        return *this;
    }
    Json& numero(double x) {
        separar();
        char t[comun::Largo_texto_decimal];
        s_.append(t, comun::Escribir_corto(x, t));
        return *this;
    }
    // null: un número que no es finito (JSON no los tiene).
    Json& nulo() {
        separar();
        s_ += "null";
        return *this;
    }
    std::string tomar() { return std::move(s_); }

private:
    Json& abrir(char c) {
        separar();
        s_ += c;
        primero_ = true;
        return *this;
    }
    Json& cerrar(char c) {
        s_ += c;
        primero_ = false;
        return *this;
    }
    void separar() {
        if (despues_de_clave_) {
            despues_de_clave_ = false;
        } else if (!primero_) {
            s_ += ',';
        }
        primero_ = false;
    }
    std::string s_;
    bool primero_ = true;
    bool despues_de_clave_ = false;
};

}  // namespace web
